// The tests' frame steppers and the game's own run take the same phases in
// the same order, so a test can never pass on a frame the game does not run
// (a stepper of its own that skips the real-time waits, the mix, the widgets
// or the scene change would show here).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Resources.h"
#include "Game/App/GameApp.h"
#include "Game/App/ScriptRunner.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/Cheats/DeveloperMode.h"
#include "tests/Engine/Audio/AudioTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"
#include "tests/Game/Scenes/GameRunSupport.h"
#include "tests/Game/UI/UiPlaySupport.h"

namespace {

using Phases = std::vector<std::string>;

struct PhaseLog {
    PhaseLog() {
        Engine::FrameLoop::SetPhaseWatcher([this](Engine::FramePhase p) { seen.emplace_back(Engine::FramePhaseName(p)); });
    }
    ~PhaseLog() { Engine::FrameLoop::SetPhaseWatcher(nullptr); }
    Phases Take() { return std::exchange(seen, {}); }
    Phases seen;
};

// The phases of a headless game run of `frames` frames, as the command line starts it.
Phases GamePhases(PhaseLog& log, int frames) {
    const auto saveDir = std::filesystem::temp_directory_path() / ("commute-frame-order-" + std::to_string(::getpid()));
    Commute::LaunchOptions options;
    options.headless = true;
    options.assetsDir = COMMUTE_DEFAULT_ASSETS;
    options.saveDir = saveDir;
    options.seed = 1;
    options.frames = frames;
    log.Take();
    EXPECT_EQ(Commute::GameApp(options).Run(), Commute::GameApp::kExitOk);
    Phases seen = log.Take();
    std::filesystem::remove_all(saveDir);
    // A real run ends its process here. This one leaves the game's script
    // commands, dump sections and options behind, which the tests after it
    // in this program must not find.
    for (const char* command : {"tap-cell", "click", "settle", "cheat"}) Commute::ScriptRunner::UnregisterCommand(command);
    Commute::StateDump::Clear();
    Commute::LaunchOptions::SetCurrent({});
    Engine::Application::Reset();
    Engine::Resources::SetRoot("assets");
    DeveloperMode::Set(false);
    return seen;
}

TEST(FrameOrderTest, TestsStepFramesThroughTheSamePhasesAsTheGamesOwnRun) {
    PhaseLog log;
    const Phases game = GamePhases(log, 2);
    // The order docs/architecture.md gives for one frame, twice.
    Phases documented;
    for (int frame = 0; frame < 2; ++frame)
        for (const char* phase : {"time", "input", "updates", "routines", "tweens", "late updates", "trigger exits",
                                  "destruction", "scene change", "render"})
            documented.emplace_back(phase);
    ASSERT_EQ(game, documented);

    {
        TestSupport::SceneFixture f;
        log.Take();
        f.Step(2);
        EXPECT_EQ(log.Take(), game) << "SceneFixture::Step";
    }
    {
        TestSupport::AudioFixture f;
        log.Take();
        f.Step(2);
        EXPECT_EQ(log.Take(), game) << "AudioFixture::Step";
    }
    {
        TestSupport::UiPlayFixture f;
        log.Take();
        f.Frame();
        f.Advance(Engine::Time::kFixedStep);
        EXPECT_EQ(log.Take(), game) << "UiPlayFixture::Frame and Advance";
    }
    {
        TestSupport::GameRun f;
        log.Take();
        f.Frames(2);
        EXPECT_EQ(log.Take(), game) << "GameRun::Frames";
    }
}

}  // namespace
