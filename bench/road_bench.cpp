// The start screen's level road: building it from the shipped scene data
// (fifty numbered nodes, the ribbon, the ground and the scenery) and moving
// the clipped end of its growing path, as every frame of a move in the path
// mode does.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Spline/PathGenerator.h"
#include "Engine/Spline/SplineComputer.h"
#include "Game/Scenes/RoadScene.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"

namespace {

const std::vector<LevelType> kShippedTypes{LevelType::Common, LevelType::Common, LevelType::Common, LevelType::Common,
                                           LevelType::Common, LevelType::Common, LevelType::Common, LevelType::Common,
                                           LevelType::Bonus,  LevelType::Boss};

struct Road {
    Road() {
        Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        data = Engine::Resources::LoadJson("Scenes/Game");
        settings = Commute::RoadScene::Read(Engine::JsonReader(data, "Game.json")["levelRoad"]);
        levels = scene.CreateGameObject("Levels")->AddComponent<LevelsContainer>();
        levels->_visualizedLoopsAmount = 5;
        rig = scene.CreateGameObject("Camera Rig");
    }
    Engine::GameObject* Build() {
        return Commute::RoadScene::Build(scene, settings, levels, kShippedTypes, rig);
    }
    nlohmann::json data;
    Commute::RoadScene::Settings settings;
    Engine::Scene scene;
    LevelsContainer* levels = nullptr;
    Engine::GameObject* rig = nullptr;
};

void BM_BuildLevelRoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto road = std::make_unique<Road>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(road->Build());
        state.PauseTiming();
        road.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevelRoad)->Unit(benchmark::kMillisecond);

void BM_ClipTheRoadsPath(benchmark::State& state) {
    Road road;
    road.Build();
    Engine::SplineComputer* spline = RoadController::Instance->_splineComputer.Get();
    Engine::GameObject* g = road.scene.CreateGameObject("Path");
    auto* path = g->AddComponent<Engine::PathGenerator>();
    path->spline = spline;
    path->width = 0.6f;
    path->RebuildImmediate();
    // A move near the far end: the most rows to copy.
    const float from = spline->GetPointPercent(spline->pointCount() - 6), to = spline->GetPointPercent(spline->pointCount() - 5);
    int frame = 0;
    for (auto _ : state) {
        path->SetClipTo(from + (to - from) * static_cast<float>(frame++ % 60) / 60.0f);
        benchmark::DoNotOptimize(path->mesh()->positions.data());
    }
    state.counters["vertices"] = static_cast<double>(path->mesh()->vertexCount());
}
BENCHMARK(BM_ClipTheRoadsPath)->Unit(benchmark::kMicrosecond);

}  // namespace
