#pragma once
// The developers' objects of the game scene, built only in developer mode:
// the cheat menu's open button (CheatsOpenButton), the menu's screen part
// (a catcher of every tap, the panel and CheatsCloseButton), the win and
// lose buttons, the frame-rate counter, the two tap cursors, the menu's
// content, and the capture tools from the scene data:
//   "capture": {"viewpoints": [{"position": [x, y, z], "euler": [x, y, z]}, ...],
//               "hotkeys": [{"key": "W", "action": "EzCheats.Win"}, ...],
//               "vfx": {"position": [x, y, z]}}            (all optional)
// Positions in world units, each from -1000 to 1000; eulers in degrees, each
// from -360 to 360. Hotkey actions: EzCheats.Win, EzCheats.Lose,
// GameManager.Restart, MusicPlayer.PlayNext, VfxSpawner.Spawn. The section is
// read with the rest of the scene data in every mode, so a broken one stops
// the game before it starts; bad data throws Engine::ResourceError naming the
// file and the JSON path.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/KeyCode.h"
#include "Engine/Math/Math.h"
#include "Engine/Platform/JsonReader.h"

namespace Engine {
class Scene;
}

namespace Commute {

class CheatScene {
public:
    struct Capture {
        struct Viewpoint {
            Engine::Vector3 position, euler;
        };
        struct Hotkey {
            Engine::KeyCode key;
            std::string action;
        };
        std::vector<Viewpoint> viewpoints;
        std::optional<Engine::Vector3> vfxPosition;
        std::vector<Hotkey> hotkeys;
    };
    static Capture ReadCapture(const Engine::JsonReader& capture);
    static void Build(Engine::Scene& scene, const std::optional<Capture>& capture);
    // The `cheats` section of the state dump and the `cheat` script line.
    static void Register();
};

}  // namespace Commute
