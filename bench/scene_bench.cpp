// Per-frame cost of a scene with 5,000 components that have an Update
// (budget: under 0.5 ms a frame on one core): the update, routine and
// after-frame phases of the frame loop.
#include <benchmark/benchmark.h>

#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"

using namespace Engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.0f * Time::deltaTime(); }
};

// Components without per-frame hooks sit beside them and must cost nothing.
class Quiet : public Component {};

void BM_SceneFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    constexpr int kComponents = 5000;
    for (int i = 0; i < kComponents / 10; ++i) {
        GameObject* root = scene.CreateGameObject("row");
        for (int k = 0; k < 10; ++k) {
            GameObject* go = scene.CreateGameObject("cell", &root->transform());
            go->AddComponent<Spinner>();
            go->AddComponent<Quiet>();
        }
    }
    // The first frame runs every Start.
    Time::BeginFrame(Time::kFixedStep);
    scene.RunUpdates();
    for (auto _ : state) {
        Time::BeginFrame(Time::kFixedStep);
        scene.RunUpdates();
        scene.RunRoutines();
        scene.RunLateUpdates();
        scene.FlushDestroyed();
    }
    state.counters["updaters"] = static_cast<double>(scene.UpdaterCount());
    Time::Reset();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
