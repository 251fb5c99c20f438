// The game scene's start: reading its content (scene data, screens, the
// catalogue with every level file and palette, vehicle models and states),
// building it, and its first frames up to the first tutorial level in play;
// and a frame of the game scene with a level in play.
#include <benchmark/benchmark.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

namespace {

struct Setup {
    Setup() {
        Engine::Audio::UseNullBackend();
        Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        Engine::Prefs::UseMemory();
    }
};

bool LevelInPlay() {
    Level* l = GameManager::Instance ? GameManager::Instance->CurLevel() : nullptr;
    return l && l->started();
}

void BM_PrepareGameScene(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) benchmark::DoNotOptimize(Commute::GameScene::Prepare(COMMUTE_DEFAULT_ASSETS));
}
BENCHMARK(BM_PrepareGameScene)->Unit(benchmark::kMillisecond);

void BM_BuildGameSceneToFirstLevel(benchmark::State& state) {
    Setup setup;
    auto content = Commute::GameScene::Prepare(COMMUTE_DEFAULT_ASSETS);
    int frames = 0;
    for (auto _ : state) {
        PlayerPrefsManager::SetLevelIndex(0);
        Engine::Time::Reset();
        Engine::Scene scene;
        Engine::FrameLoop loop(scene);
        Commute::GameScene::Build(scene, *content);
        frames = 0;
        while (!LevelInPlay() && frames < 600) {
            loop.RunFrame(Engine::Time::kFixedStep);
            ++frames;
        }
        Engine::Tweens::KillAll();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BuildGameSceneToFirstLevel)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrameInPlay(benchmark::State& state) {
    Setup setup;
    auto content = Commute::GameScene::Prepare(COMMUTE_DEFAULT_ASSETS);
    PlayerPrefsManager::SetLevelIndex(0);
    Engine::Time::Reset();
    Engine::Scene scene;
    Engine::FrameLoop loop(scene);
    Commute::GameScene::Build(scene, *content);
    for (int i = 0; i < 120; ++i) loop.RunFrame(Engine::Time::kFixedStep);
    for (auto _ : state) loop.RunFrame(Engine::Time::kFixedStep);
    Engine::Tweens::KillAll();
}
BENCHMARK(BM_GameSceneFrameInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
