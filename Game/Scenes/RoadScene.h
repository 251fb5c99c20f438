#pragma once
// The level road of the start screen, built with the game scene from the
// "levelRoad" part of the scene data: the spline and its numbered nodes (one
// per regular level over the catalogue's visualised passes), the ribbon of
// road between them, the ground and trees along it, the marker or the growing
// path, and the follower that shows the progress. The road's camera is the
// camera rig's root: it is placed so that the rig's road pose looks at the
// node of the level to play.
#include <vector>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/LevelType.h"

class LevelsContainer;

namespace Commute {

class RoadScene {
public:
    static Engine::GameObject* Build(Engine::Scene& scene, const Engine::JsonReader& road, LevelsContainer* levels,
                                     const std::vector<LevelType>& levelTypes, Engine::GameObject* cameraRig);
};

}  // namespace Commute
