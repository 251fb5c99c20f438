// Per-frame cost of a scene with 5,000 components that have an Update
// (budget: under 0.5 ms a frame on one core): a whole headless frame of the
// frame loop, nothing drawn.
#include <benchmark/benchmark.h>

#include "Engine/Platform/FrameLoop.h"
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
    FrameLoop loop(scene);
    // The first frame runs every Start.
    loop.RunFrame(Time::kFixedStep);
    for (auto _ : state) loop.RunFrame(Time::kFixedStep);
    state.counters["updaters"] = static_cast<double>(scene.UpdaterCount());
    Time::Reset();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
