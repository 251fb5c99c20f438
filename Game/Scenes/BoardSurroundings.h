#pragma once
// What both the game scene and the board played on its own put around a
// level's board: the tray with its bases (each with its pad, its lock, its
// unlock level and price) and the road that leads from the board's exit row
// past the tray and back above its bases.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Levels/BoardLayout.h"

class BaseTray;

namespace Commute {

class BoardSurroundings {
public:
    // The tray node centred on `centreX` at the layout's z, under `parent`,
    // its bases laid out in one row (the level start then counts the open ones).
    static BaseTray* BuildTray(Engine::Transform& parent, float centreX, const BoardLayout::Tray& layout);

    struct Road {
        float x = -3;            // the stretch that runs up beside the tray
        float lowerZ = 1.5f;     // along the board's exit row ...
        float upperZ = 5.0f;     // ... and above the bases
        float lowerFromX = 0;    // where the lower stretch begins (right end)
        float upperToX = 0;      // where the upper stretch ends (right end)
        float exitsFromX = 0;    // the columns of the exit row, whose short
        float exitsToX = 0;      // stretches lead up to the lower one
        float exitsZ = 0.5f;
    };
    static void BuildRoad(Engine::Transform& parent, const Road& road);
};

}  // namespace Commute
