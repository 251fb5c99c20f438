#pragma once
// The game scene, built from assets/Scenes/Game.json and the screens of
// assets/Scenes/Screens.json, one named builder after another: the world
// around the board (WorldScene: the light, the tray and road, the camera rig,
// the world bend, the board controller), the palettes and the level
// catalogue, the screens with their state views and the level transition
// (ScreensScene), the managers of play, then the level road of the start
// screen (RoadScene) and the developers' objects (CheatScene). The level
// catalogue comes from the file the scene data names, or is the single level
// given on the command line.
//
// Scene data (every field is required unless marked; a number out of its
// range stops the game before it starts, with the file and the field):
//   {"coinsAddByLvl": 20                 coins a won level gives, 0 to 1000000,
//    "light": {"euler": [x, y, z], "menuEuler": [x, y, z],
//                                        the sun's pose in play and on the start
//                                        screen, degrees, each -360 to 360
//              "color": "#fff4e6", "intensity": 0.62 (0 to 4),
//              "shadowStrength": 0.42 (0 to 1),
//                                        a soft warm sun: a full-strength light
//                                        burns the bright paints (pink, yellow,
//                                        light blue) to white on their lit faces
//              "ambientSky": "#9aa7c2", "ambientGround": "#6f6a70"},
//    "world": {"sky": "#bfe8f6",         the sky, the fog and the camera's
//                                        background until a palette tints them
//              "groundSize": 160,        the ground's side, 1 to 1000
//              "boardBase": "#9fd8e6", "boardBaseShininess": 8 (0 to 128)},
//                                        the board's slab until a palette
//                                        recolours it
//    "camera": {"levelFOV": 50, "roadFOV": 55,
//                                        whole degrees, 1 to 179
//               "playEuler": [62, 0, 0], "roadEuler": [x, y, z],
//                                        degrees, each -360 to 360
//               "roadPosition": [x, y, z],
//                                        local to the road's camera, each
//                                        -1000 to 1000
//               "zoomDistance": 3 (0 to 100),
//               "zoomInTime": 0.6, "zoomOutTime": 0.9 (seconds, 0 to 10),
//               "levelZoomDistance": 0 (optional, whole, 0 to 100),
//               "initBackOff": 0 (optional, 0 to 100)},
//    "tray": {"z": 3.5, "spacing": 1.2, "baseSize": 1,
//             "bases": [{"unlockLevel": 0, "price": 0}, ...]},
//    "queues": {"z": 6.3, "spacing": 0.55, "gap": 0.9, "walkTime": 0.6, "advanceTime": 0.3}
//              (optional, and so is each of its fields; BoardLayout has the
//              ranges of both),
//    "road": {"margin": 1.5 (0 to 20),  beside the widest board or the tray
//             "z": 1.5, "upperZ": 5.0}, -100 to 100, upperZ above z
//    "bend": {"curvature": 620 (-10000 to 10000, in 1/100000),
//             "xScale": 1, "zScale": 1 (optional, 0 to 10),
//             "flatMargin": 0 (optional, 0 to 1000),
//             "horizonWaves": false (optional),
//             "waveFrequency": 0 (optional, 0 to 100)},
//    "levelRoad": {...}                 see RoadScene,
//    "capture": {...}                   (optional) see CheatScene,
//    "paletteMaterials": ["Cell", ...], the materials every palette recolours,
//                                        in its order
//    "catalogue": "Levels/catalogue.json",
//    "screens": "Scenes/Screens",
//    "transition": "Animations/Transition"}
// Colours are "#rrggbb" or "#rrggbbaa".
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
