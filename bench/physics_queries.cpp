// Cost of the physics queries the board makes: the pointer ray on a tap, the
// column box cast of a linked pair, and the per-frame trigger check of every
// cell against every vehicle.
#include <benchmark/benchmark.h>

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"

using namespace Engine;

namespace {

// A board of `cells` thin cells, parented under a level root like the game's,
// with a vehicle standing on each; cells are triggers when asked.
void BuildBoard(int side, bool cellTriggers, bool vehicles) {
    GameObject* level = GameObject::Create("Level");
    level->transform().SetPosition({-3, 0, 2});
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            GameObject* cell = GameObject::Create("Cell", &level->transform());
            cell->transform().SetLocalPosition({float(x), 0, float(z)});
            BoxCollider* c = cell->AddComponent<BoxCollider>();
            c->size = {1, 0.1f, 1};
            c->isTrigger = cellTriggers;
            if (!vehicles) continue;
            GameObject* car = GameObject::Create("Vehicle", &cell->transform());
            car->transform().SetLocalPosition({0, 0.3f, 0});
            car->transform().SetLocalEulerAngles({0, 90, 0});
            car->AddComponent<BoxCollider>()->size = {0.8f, 0.5f, 0.8f};
        }
}

// 100 colliders (50 cells, 50 vehicles); a ray from above, as from the camera.
void BM_RaycastHundredColliders(benchmark::State& state) {
    Scene scene;
    GameObject* level = GameObject::Create("Level");
    for (int i = 0; i < 50; ++i) {
        GameObject* cell = GameObject::Create("Cell", &level->transform());
        cell->transform().SetLocalPosition({float(i % 7), 0, float(i / 7)});
        cell->AddComponent<BoxCollider>()->size = {1, 0.1f, 1};
        GameObject* car = GameObject::Create("Vehicle", &cell->transform());
        car->transform().SetLocalPosition({0, 0.3f, 0});
        car->AddComponent<BoxCollider>()->size = {0.8f, 0.5f, 0.8f};
    }
    const Ray ray({3.2f, 20, -6}, Vector3{0, -20, 9}.Normalized());
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast(ray, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastHundredColliders)->Unit(benchmark::kMicrosecond);

void BM_ColumnBoxCast(benchmark::State& state) {
    Scene scene;
    BuildBoard(8, false, true);  // 128 colliders
    for (auto _ : state) {
        auto hits = Physics::BoxCastAll({0, 0, 5}, {0, 0, 20}, {1, 1, 1});
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_ColumnBoxCast)->Unit(benchmark::kMicrosecond);

// Every cell a trigger, every vehicle a body: the check the frame loop runs
// each frame.
void BM_ProcessTriggers(benchmark::State& state) {
    Scene scene;
    const int side = static_cast<int>(state.range(0));
    BuildBoard(side, true, true);
    Physics::ProcessTriggers();
    for (auto _ : state) Physics::ProcessTriggers();
    state.SetLabel(std::to_string(side * side) + " cells and vehicles");
}
BENCHMARK(BM_ProcessTriggers)->Arg(8)->Arg(12)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
