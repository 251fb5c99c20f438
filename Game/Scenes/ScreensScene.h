#pragma once
// The screens of the game scene, from assets/Scenes/Screens.json: every
// screen on one canvas, the state machine that shows them (UIManager) and
// the level transition's cover over everything.
//   {"canvas": {"referenceResolution": [w, h], "match": 0}   (optional),
//    "mainMenu": NAME                                          (optional),
//    "screens": [{screen node, see ScreenLayout}, ...],
//    "states": [{"state": "Start" | "ActionPhase" | "Lose" | "Finish" | "LoadingScreen",
//                "elements": [NAME of an object with a screen element, ...]}, ...],
//    "transition": {screen node, see ScreenLayout}}
// Bad data throws Engine::ResourceError naming the file and the JSON path.
#include <memory>

#include "Engine/Platform/JsonReader.h"

namespace Engine {
struct AnimatorController;
class Scene;
}  // namespace Engine

namespace Commute {

class ScreensScene {
public:
    // `transition`: the state machine that runs the level transition's cover.
    static void Build(Engine::Scene& scene, const Engine::JsonReader& screens,
                      const std::shared_ptr<const Engine::AnimatorController>& transition);
};

}  // namespace Commute
