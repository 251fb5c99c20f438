#pragma once
// What the command line asked for, with the defaults filled in. docs/cli.md
// describes each option.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Commute {

struct LaunchOptions {
    bool headless = false;
    std::filesystem::path assetsDir;  // the compiled-in assets folder unless given
    std::filesystem::path saveDir;    // empty: the platform's per-user data folder
    std::filesystem::path levelFile;  // empty: play from the saved progress
    std::optional<int> startLevel;
    std::optional<uint64_t> seed;     // none: seeded from the clock
    std::filesystem::path scriptFile;
    std::optional<int64_t> frames;    // none: run until the window closes or the script ends
    std::string dumpState;            // empty: no dump; "-": standard output
    std::filesystem::path screenshotFile;
    // Frames a second of a windowed run, overriding the game's own setting;
    // 0: unlimited. Headless runs ignore it.
    std::optional<int> fps;
    int windowWidth = 540;
    int windowHeight = 960;
    bool dev = false;                 // developer mode: the cheat menu and the developer keys

    // The options of the run in progress, for the code that needs a path or
    // the level to open (set by GameApp before the first scene is built).
    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);
};

}  // namespace Commute
