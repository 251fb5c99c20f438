#pragma once
// Builds a level's passenger queues under its "Lines" node: one queue node a
// queue of the file, its passengers as children front first, each with its
// figure, its slot marker and its two state machines. Queues that the file
// does not place stand side by side along x around `Layout::at`, each
// running away from the tray along +z.
#include <memory>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Levels/LevelFile.h"

class QueueBuilder {
public:
    struct Layout {
        // The middle of the row of front slots, local to the lines node.
        Engine::Vector3 at{0, 0, 6.5f};
        float gap = 0.9f;
        float spacing = 0.55f;
        float walkTime = 0.6f;
    };
    struct States {
        std::shared_ptr<const Engine::AnimatorController> piece;   // appear, tapped
        std::shared_ptr<const Engine::AnimatorController> figure;  // run
    };

    static void Build(Engine::Transform& lines, const LevelFile& file, const Layout& layout, const States& states);
    // Where queue `index` of `count` puts its front slot when the file leaves it open.
    static Engine::Vector3 FrontOf(int index, int count, const Layout& layout);

    // The passenger's body, which presses hit.
    static constexpr Engine::Vector3 kBodyCenter{0, 0.37f, 0};
    static constexpr Engine::Vector3 kBodySize{0.45f, 0.75f, 0.45f};
    // Passengers read at a glance beside the vehicles.
    static constexpr float kFigureScale = 1.5f;
};
