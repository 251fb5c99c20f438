// Per-frame cost of the tween manager with 10,000 running tweens (budget:
// under 1 ms a frame on one core). Every tween loops forever so the count
// stays constant while the benchmark runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace {

constexpr int kTweens = 10000;

// Plain float tweens through a setter.
void BM_FloatTweens(benchmark::State& state) {
    Tweens::KillAll();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(static_cast<Ease>(i % kEaseCount));
    }
    Tweens::UpdateAll(Time::kFixedStep, Time::kFixedStep);
    for (auto _ : state) {
        Tweens::UpdateAll(Time::kFixedStep, Time::kFixedStep);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = Tweens::ActiveCount();
    Tweens::KillAll();
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMillisecond);

// The game's common case: moves, scales and punches of scene objects,
// a tenth of them inside sequences.
void BM_TransformTweens(benchmark::State& state) {
    Tweens::KillAll();
    Scene scene;
    std::vector<GameObject*> objects;
    GameObject* parent = scene.CreateGameObject("board");
    for (int i = 0; i < kTweens; ++i) objects.push_back(scene.CreateGameObject("piece", &parent->transform()));
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = objects[static_cast<size_t>(i)]->transform();
        switch (i % 10) {
            case 0: {
                Sequence s = Sequence::Create();
                s.Append(TransformTweens::MoveLocal(t, {1, 0, 0}, 0.5f))
                    .AppendCallback([] {})
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
            case 1: TransformTweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f).SetLoops(-1); break;
            case 2: TransformTweens::Scale(t, 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo); break;
            case 3: TransformTweens::Move(t, {0, 1, 2}, 0.8f).SetLoops(-1, LoopType::Yoyo); break;
            default: TransformTweens::MoveLocal(t, {0, 0, 3}, 0.6f).SetLoops(-1, LoopType::Yoyo); break;
        }
    }
    Tweens::UpdateAll(Time::kFixedStep, Time::kFixedStep);
    for (auto _ : state) Tweens::UpdateAll(Time::kFixedStep, Time::kFixedStep);
    state.counters["tweens"] = Tweens::ActiveCount();
    Tweens::KillAll();
}
BENCHMARK(BM_TransformTweens)->Unit(benchmark::kMillisecond);

}  // namespace
