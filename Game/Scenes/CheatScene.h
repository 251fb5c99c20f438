#pragma once
// The developers' objects of the game scene, built only in developer mode:
// the cheat menu's open button (CheatsOpenButton), the menu's screen part
// (a catcher of every tap, the panel and CheatsCloseButton), the win and
// lose buttons, the frame-rate counter, the two tap cursors, the menu's
// content, and the capture tools from the scene data:
//   "capture": {"viewpoints": [{"position": [x, y, z], "euler": [x, y, z]}, ...],
//               "hotkeys": [{"key": "W", "action": "EzCheats.Win"}, ...],
//               "vfx": {"position": [x, y, z]}}            (all optional)
// Hotkey actions: EzCheats.Win, EzCheats.Lose, GameManager.Restart,
// MusicPlayer.PlayNext, VfxSpawner.Spawn. Bad data throws
// Engine::ResourceError naming the file and the JSON path.
#include <optional>

#include "Engine/Platform/JsonReader.h"

namespace Engine {
class Scene;
}

namespace Commute {

class CheatScene {
public:
    static void Build(Engine::Scene& scene, std::optional<Engine::JsonReader> capture);
    // The `cheats` section of the state dump and the `cheat` script line.
    static void Register();
};

}  // namespace Commute
