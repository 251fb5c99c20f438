// A whole level played headless by a script of taps, the way QA runs the
// game: 30 vehicles and 90 passengers in three queues, every vehicle tapped
// in turn, driving into the tray, filling up and leaving until the level is
// won. The figure is the frames a second of the game scene (game logic,
// widgets and tweens; no renderer, silent audio), not counting its build.
//
// A big board beside it: 64 by 64 cells with 1,000 vehicles standing on
// them. Four vehicles of the exit row are tapped; the figure is the frames
// a second of the next ten seconds of game time, while they drive to the
// tray, fill up and leave with every other vehicle standing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Game/App/LaunchOptions.h"
#include "Game/App/ScriptRunner.h"
#include "Game/Scenes/BoardState.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/Player.h"

namespace {

const std::string kLevel = std::string(COMMUTE_FIXTURES_DIR) + "/levels/simulation_30.json";
const std::string kScript = std::string(COMMUTE_FIXTURES_DIR) + "/scripts/simulation_30.script";

// Every repetition starts from the same saved level, seed, clock and input.
void StartFreshRun(Engine::ScriptedInputBackend& input) {
    PlayerPrefsManager::SetLevelIndex(0);
    Engine::Random::InitState(1);
    Engine::Time::Reset();
    Engine::Screen::Reset();
    Engine::Input::Reset();
    Engine::Input::SetBackend(&input);
}

void BM_LevelPlayedToTheEnd(benchmark::State& state) {
    Engine::Audio::UseNullBackend();
    Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
    Engine::Prefs::UseMemory();
    Commute::LaunchOptions options;
    options.headless = true;
    options.assetsDir = COMMUTE_DEFAULT_ASSETS;
    options.levelFile = kLevel;
    Commute::LaunchOptions::SetCurrent(options);
    Commute::GameScenes::RegisterAll(options);
    auto content = Commute::GameScene::Prepare(COMMUTE_DEFAULT_ASSETS, kLevel);

    int64_t frames = 0;
    bool won = true;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::ScriptedInputBackend input;
        StartFreshRun(input);
        Commute::ScriptRunner script(&input);
        std::string error;
        if (!script.Load(kScript, error)) throw std::runtime_error(error);
        {
            Engine::Scene scene;
            Engine::FrameLoop loop(scene);
            loop.SetInputFeed([&] { script.Advance(); });
            Commute::GameScene::Build(scene, *content);
            state.ResumeTiming();
            int64_t played = 0;
            while (!script.finished() && !script.failed() && played < 20000) {
                loop.RunFrame(Engine::Time::kFixedStep);
                ++played;
            }
            state.PauseTiming();
            frames += played;
            Level* level = Level::Instance.Get();
            won = won && !script.failed() && level && level->_levelEnded && level->CompleteWithVictory();
            Engine::Tweens::KillAll();
        }
        Engine::Input::Reset();
        state.ResumeTiming();
    }
    if (!won) state.SkipWithError("the script did not win the level");
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["framesPerLevel"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelPlayedToTheEnd)->Unit(benchmark::kMillisecond);

const std::string kBigLevel = std::string(COMMUTE_FIXTURES_DIR) + "/levels/big_board_1000.json";
const std::string kBigScript = std::string(COMMUTE_FIXTURES_DIR) + "/scripts/big_board_1000.script";

int VehiclesGone() {
    int gone = 0;
    const nlohmann::json board = Commute::BoardState::Describe();
    for (const auto& v : board["vehicles"]) gone += v["removed"].get<bool>() ? 1 : 0;
    return gone;
}

void BM_BigBoardWhileVehiclesDrive(benchmark::State& state) {
    Engine::Audio::UseNullBackend();
    Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
    Engine::Prefs::UseMemory();
    Commute::LaunchOptions options;
    options.headless = true;
    options.assetsDir = COMMUTE_DEFAULT_ASSETS;
    options.levelFile = kBigLevel;
    Commute::LaunchOptions::SetCurrent(options);
    Commute::GameScenes::RegisterAll(options);
    auto content = Commute::GameScene::Prepare(COMMUTE_DEFAULT_ASSETS, kBigLevel);
    constexpr int kDrivingFrames = 600;

    int64_t frames = 0;
    double setupMs = 0, tapsMs = 0;
    bool drove = true;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::ScriptedInputBackend input;
        StartFreshRun(input);
        Commute::ScriptRunner script(&input);
        std::string error;
        if (!script.Load(kBigScript, error)) throw std::runtime_error(error);
        {
            Engine::Scene scene;
            Engine::FrameLoop loop(scene);
            loop.SetInputFeed([&] { script.Advance(); });
            using Clock = std::chrono::steady_clock;
            const auto t0 = Clock::now();
            Commute::GameScene::Build(scene, *content);
            loop.RunFrame(Engine::Time::kFixedStep);  // the board takes its vehicles
            const auto t1 = Clock::now();
            while (!script.finished() && !script.failed()) loop.RunFrame(Engine::Time::kFixedStep);
            const auto t2 = Clock::now();
            setupMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
            tapsMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
            state.ResumeTiming();
            for (int i = 0; i < kDrivingFrames; ++i) loop.RunFrame(Engine::Time::kFixedStep);
            state.PauseTiming();
            frames += kDrivingFrames;
            drove = drove && !script.failed() && VehiclesGone() >= 4;
            Engine::Tweens::KillAll();
        }
        Engine::Input::Reset();
        state.ResumeTiming();
    }
    if (!drove) state.SkipWithError("the four tapped vehicles did not leave the board");
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["build_ms"] = setupMs / runs;
    state.counters["wait_and_taps_ms"] = tapsMs / runs;
}
BENCHMARK(BM_BigBoardWhileVehiclesDrive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
