#pragma once
// The game's scenes by name, registered with the engine's SceneManager.
#include <iosfwd>
#include <string>

#include "Game/App/LaunchOptions.h"

namespace Commute {

class GameScenes {
public:
    // The first scene: the start-up objects that outlive every scene change.
    static constexpr const char* kBootstrap = "Bootstrap";
    // The board, the screens and the managers of play.
    static constexpr const char* kGame = "Game";

    // Registers every scene and the game's script commands; returns the name
    // of the scene the run starts with (a level given on the command line
    // starts at once in the game scene).
    static std::string RegisterAll(const LaunchOptions& options);

    // Reads the content the run needs before it starts (the scene data, the
    // catalogue or the level given on the command line); false after one
    // message on `err` naming the file, the JSON path and what was expected.
    static bool PrepareContent(const LaunchOptions& options, std::ostream& err);
};

}  // namespace Commute
