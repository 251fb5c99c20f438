#pragma once
// The game scene, built from assets/Scenes/Game.json and the screens of
// assets/Scenes/Screens.json: the light, the camera rig, the board with its
// tray and road, the board controller, the managers of play, every screen
// element with its state view and the level transition. The level catalogue
// comes from the file the scene data names, or is the single level given on
// the command line.
//
// Scene data (every field is required unless marked):
//   {"coinsAddByLvl": 20,
//    "light": {"euler": [x, y, z], "menuEuler": [x, y, z]},
//    "camera": {"levelFOV": 50, "roadFOV": 55, "playEuler": [62, 0, 0],
//               "roadPosition": [x, y, z], "roadEuler": [x, y, z],
//               "zoomDistance": 3, "zoomInTime": 0.6, "zoomOutTime": 0.9,
//               "levelZoomDistance": 0, "initBackOff": 0},
//    "tray": {"z": 3.5, "spacing": 1.2, "baseSize": 1,
//             "bases": [{"unlockLevel": 0, "price": 0}, ...]},
//    "queues": {"z": 6.3, "spacing": 0.55, "gap": 0.9, "walkTime": 0.6, "advanceTime": 0.3}
//              (optional, and so is each of its fields; see BoardLayout),
//    "road": {"margin": 1.5, "z": 1.5, "upperZ": 5.0},
//    "paletteMaterials": ["Cell", ...],
//    "catalogue": "Levels/catalogue.json",
//    "screens": "Scenes/Screens",
//    "transition": "Animations/Transition"}
#include <filesystem>
#include <memory>
#include <string>

#include "Game/Scripts/Levels/LevelCatalogue.h"

namespace Engine {
class Scene;
}

namespace Commute {

class GameScene {
public:
    static constexpr const char* kSceneData = "Scenes/Game";

    // What the scene needs read before it is built: the scene data, the
    // catalogue (or the one level), the vehicle models and states, the
    // screens. Throws ContentError or Engine::ResourceError with one message.
    struct Content;
    static std::shared_ptr<const Content> Prepare(const std::filesystem::path& assetsDir,
                                                  const std::filesystem::path& singleLevel = {});
    static void Build(Engine::Scene& scene, const Content& content);

    // The board and level sections of the state dump, with the screens' state.
    static void RegisterDumpSections();
};

}  // namespace Commute
