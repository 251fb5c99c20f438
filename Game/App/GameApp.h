#pragma once
// One run of the game: seeds the random generator, finds the save folder,
// reads the script, opens the window (or not, headless), builds the first
// scene and runs the frame loop until the run is over; then writes the state
// dump. Run returns the process exit code (see docs/cli.md).
#include <cstdint>
#include <optional>
#include <string>

#include "Game/App/LaunchOptions.h"

namespace Commute {

class GameApp {
public:
    // Frames a headless run goes on after its script has ended, so that the
    // last action's answer (a release read in Update, a tween's first step)
    // shows in the dump.
    static constexpr int64_t kSettleFrames = 2;
    // A headless run with neither --frames nor a script ends here: ten
    // minutes of game time.
    static constexpr int64_t kHeadlessFrameCap = 36000;

    // A windowed run draws at most this many frames a second, unless the
    // game asks for another rate.
    static constexpr int kWindowedFrameRate = 60;

    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    explicit GameApp(LaunchOptions options) : options_(std::move(options)) {}
    int Run();

private:
    // Finds or makes the save folder and opens the saved progress in it;
    // the exit code when that fails.
    std::optional<int> OpenSaveFolder();

    LaunchOptions options_;
};

}  // namespace Commute
