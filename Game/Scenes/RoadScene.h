#pragma once
// The level road of the start screen, built with the game scene from the
// "levelRoad" part of the scene data: the spline and its numbered nodes (one
// per regular level over the catalogue's visualised passes), the ribbon of
// road between them, the ground and trees along it, the marker or the growing
// path, and the follower that shows the progress. The road's camera is the
// camera rig's root: it is placed so that the rig's road pose looks at the
// node of the level to play.
//
//   "levelRoad": {"origin": [x, y, z]          where the road starts, each -10000 to 10000,
//                 "nodeAhead": -2.0            how far in front of the camera rig the node
//                                              of the level to play sits, -100 to 100,
//                 "horizontalOffset": 1.2      the swing of the points to the sides, -100 to 100,
//                 "verticalDistance": 3.4      between points along z, above 0, at most 100,
//                 "tangentZOffset": 1.3        the handles along z, 0 to 100 (optional, 5),
//                 "nodesStartOffset": 2        lead-in points, whole, 0 to 1000,
//                 "nodesEndOffset": 4          points after the last node, whole, 0 to 1000
//                                              (optional, 0),
//                 "width": 1.3                 of the ribbon, above 0, at most 20 (optional, 1.4),
//                 "roadColor", "roadEdgeColor", "progressColor": "#rrggbb",
//                 "followerType": "Object" | "Path",
//                 "movementDuration": 1.0      seconds, 0 to 60 (optional, 1),
//                 "movementEase": "InOutSine",
//                 "markerScale": 1.0           above 0, at most 10 (optional, 1),
//                 "numberDepth": 34, "drawDistance": 44
//                                              0 to 10000, 0 draws all (optional, 0),
//                 "transitionSmoothing": {SmoothingConfiguration},
//                 "bounce": {BounceConfiguration},
//                 "nodes": {"Common" | "Bonus" | "Boss": {"color", "textColor", "reachedColor",
//                           "reachedTextColor": "#rrggbb", "textSize": above 0, at most 10
//                           (optional, 0.6)}}}
// Colours may carry an alpha pair ("#rrggbbaa").
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Ease.h"
#include "Game/Scripts/Core/LevelType.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/Juice/SmoothingConfiguration.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerType.h"

class LevelsContainer;

namespace Commute {

class RoadScene {
public:
    // The colours of one kind of node, as authored.
    struct NodeColors {
        Engine::Color body, text, reachedBody, reachedText;
        float textSize = 0.6f;
    };
    struct Settings {
        Engine::Vector3 origin;
        float nodeAhead = 0;
        float horizontalOffset = 0, verticalDistance = 1, tangentZOffset = 5;
        int nodesStartOffset = 0, nodesEndOffset = 0;
        float width = 1.4f;
        Engine::Color roadColor, roadEdgeColor, progressColor;
        SplineFollowerType followerType = SplineFollowerType::Object;
        float movementDuration = 1.0f;
        Engine::Ease movementEase = Engine::kDefaultEase;
        float markerScale = 1.0f;
        // Node numbers farther ahead of the camera are not drawn (0: all are).
        float numberDepth = 0;
        // Pads and scenery farther from the camera are not drawn (0: all are).
        float drawDistance = 0;
        SmoothingConfiguration transitionSmoothing;
        BounceConfiguration bounce;
        NodeColors common, bonus, boss;
    };
    // Reads and checks the "levelRoad" object; a bad field fails with the
    // file, its JSON path and what was expected.
    static Settings Read(const Engine::JsonReader& road);
    static Engine::GameObject* Build(Engine::Scene& scene, const Settings& road, LevelsContainer* levels,
                                     const std::vector<LevelType>& levelTypes, Engine::GameObject* cameraRig);
};

}  // namespace Commute
