#pragma once
// The game's scenes by name, registered with the engine's SceneManager.
#include <string>

namespace Commute {

class GameScenes {
public:
    // The first scene: the start-up objects that outlive every scene change.
    static constexpr const char* kBootstrap = "Bootstrap";
    // The board, the screens and the managers of play.
    static constexpr const char* kGame = "Game";

    // Registers every scene; returns the name of the one a run starts with.
    static std::string RegisterAll();
};

}  // namespace Commute
