// Drawing a typical board: 60 cells, 30 vehicles, 90 passengers, the tray,
// the road, a confetti burst and the screen layer.
//   BM_WindowedFrame: a whole frame in a 540x960 window (update, gather,
//                     GL draw, swap, and glFinish so the GPU work is counted;
//                     on Mesa llvmpipe that work runs on the CPU).
//   BM_GatherFrame:   the CPU side of a frame alone: the game's update and
//                     the gathering and batching of the draw lists (through
//                     the null renderer); p99_ms is its 99th percentile.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>
#include <string>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GLRenderer.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/NullRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Game/Scenes/ShowcaseOverlay.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/CellVisual.h"
#include "Game/Scripts/Visuals/PassengerVisual.h"
#include "Game/Scripts/Visuals/TrayVisual.h"
#include "Game/Scripts/Visuals/VehicleVisual.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using namespace Engine;

namespace {

// Both benchmarks construct their Scene and call Time::Reset before this, because
// GameObject::Create is given no scene here. Nothing is random: types and colours come from
// running counters, so each run draws the same board and its counters can be compared.
void BuildBoard() {
    auto* cam = GameObject::Create("Main Camera");
    const Vector3 eye{0, 16, -12}, target{0, 0, -2};
    cam->transform().SetPosition(eye);
    cam->transform().SetRotation(Quaternion::LookRotation((target - eye).Normalized()));
    auto* c = cam->AddComponent<Camera>();
    c->fieldOfView = 42;
    c->isMain = true;
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({58, -28, 0});
    GameObject* world = GameObject::Create("World");
    BoardDecor::Ground(world->transform(), 120);
    GameObject* board = GameObject::Create("Board", &world->transform());
    // Columns sit at local x 0 to 5, so a shift of -2.5 centres them on x = 0. Rows run towards
    // negative z, down to -9, and the corners passed to BoardBase follow the same extents; change
    // them together with the loops below.
    board->transform().SetPosition({-2.5f, 0, 0});
    BoardDecor::BoardBase(board->transform(), {0, -9}, {5, 0});
    int placed = 0;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 6; ++col) {
            GameObject* cell = GameObject::Create("Cell", &board->transform());
            cell->transform().SetLocalPosition({static_cast<float>(col), 0, static_cast<float>(-row)});
            CellVisual::Build(cell->transform(), row == 0, (row + col) % 2 == 1);
            // Even squares of the chequerboard get a vehicle: three in each row of six, so ten
            // rows give exactly 30 and the cap only matters if the grid grows.
            if ((row + col) % 2 == 0 && placed < 30) {
                auto* piece = cell->AddComponent<GamePiece>();
                piece->_vehicles = VehicleVisual::BuildAll(cell->transform());
                piece->vehicleType = static_cast<VehicleType>(placed % kVehicleTypeCount);
                piece->thisColor = static_cast<BlockColor>(placed % kBlockColorCount);
                // True for placed = 0, 4, ... 28, so 8 of the 30 pieces carry two colours. The
                // offset of 5 keeps the second colour different from the first as long as the
                // colour count does not divide 5.
                piece->_twoColors = placed % 4 == 0;
                piece->secondColor = static_cast<BlockColor>((placed + 5) % kBlockColorCount);
                piece->Configure();
                if (row < 2) piece->EnableOutline();
                ++placed;
            }
        }
    }
    GameObject* road = GameObject::Create("Road", &world->transform());
    road->transform().SetPosition({0, 0, 0.62f});
    BoardDecor::RoadSegment(road->transform(), 1.0f, 6.6f);
    for (int i = 0; i < 5; ++i) {
        GameObject* base = GameObject::Create("Base", &world->transform());
        base->transform().SetPosition({-2.2f + i * 1.1f, 0, 2.35f});
        auto parts = TrayVisual::Build(base->transform());
        // Bases 0 to 2 are open, 3 and 4 show the lock with level and price texts, so both looks
        // are in the frame.
        parts.lockIcon->SetActive(i >= 3);
        parts.levelText->text = i >= 3 ? "LVL 12" : "";
        parts.priceText->text = i >= 3 ? "250" : "";
    }
    for (int q = 0; q < 6; ++q) {
        for (int i = 0; i < 15; ++i) {
            GameObject* slot = GameObject::Create("Slot", &world->transform());
            slot->transform().SetPosition({-2.75f + q * 1.1f, 0, 3.5f + i * 0.5f});
            BoardDecor::QueueSlot(slot->transform());
            auto* p = GameObject::Create("Passenger", &slot->transform())->AddComponent<LinePiece>();
            // q * 15 + i numbers the passengers 0 to 89, so the colour cycle carries on from one
            // queue to the next. The colour is set before the material below is looked up by it.
            p->thisColor = static_cast<BlockColor>((q * 15 + i) % kBlockColorCount);
            p->meshRenderer = PassengerVisual::Build(p->transform());
            p->meshRenderer->SetSharedMaterial(VisualMaterials::Passenger(p->thisColor));
        }
    }
    auto* fx = GameObject::Create("Confetti")->AddComponent<ParticleSystem>();
    fx->look = ParticleSystem::Look::Confetti;
    fx->bursts = {{0, 60}};
    // Looping, with a lifetime of 1.4 against a cycle of 1.5, keeps confetti in nearly every frame
    // however long the benchmark runs.
    fx->looping = true;
    fx->duration = 1.5f;
    fx->startLifetime = {1.4f, 1.4f};
    fx->gravity = 5;
    fx->Play();
}

// Takes the vector by value, so sorting leaves the caller's samples in order. The index is q times
// the count, rounded down: 150 samples at 0.99 give 148, the second largest. Up to 100 samples it
// is simply the largest. The clamp keeps q = 1 in range, and no samples give 0.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// One frame of the game without its drawing, which each benchmark does its own way.
void Step(Scene& scene) { FrameLoop(scene).RunFrame(Time::kFixedStep); }

void BM_WindowedFrame(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    std::string error;
    auto window = Window::Open("Commute bench", 540, 960, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    // With vsync on, the swap would wait for the display and the benchmark would measure the
    // refresh rate. The setting belongs to the current GL context, so it has to follow the opening
    // of the window.
    SDL_GL_SetSwapInterval(0);
    {
        // The renderer keeps company with a plain pointer to the window, so the enclosing block
        // ends its life, and the scene's, before window.reset() below.
        SceneRenderer renderer(std::make_unique<GLRenderer>(), window.get());
        renderer.extraOverlay = [](ScreenBatch& b) { Commute::ShowcaseOverlay::Draw(b); };
        Scene scene;
        Time::Reset();
        BuildBoard();
        for (int i = 0; i < 5; ++i) {  // uploads, atlases
            Step(scene);
            renderer.Render(scene);
        }
        // Waits out the GL work of the warm-up frames, which would otherwise be charged to the
        // first timed one.
        glFinish();
        std::vector<double> ms;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            Step(scene);
            renderer.Render(scene);
            glFinish();
            // Each frame is timed by hand because the library reports averages, not percentiles.
            // The clock is read before push_back runs, so growing the vector stays out of the
            // sample.
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.counters["p99_ms"] = Percentile(ms, 0.99);
        const RenderStats& s = renderer.backend().stats();
        // kIsRate divides the frame count by the measured time, wall time here: 600 frames in 3
        // seconds show as 200.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["renderers"] = s.renderers;
        state.counters["draws"] = s.drawCalls;
        state.counters["triangles"] = s.triangles;
        // The unchecked cast holds because this renderer was built with a GLRenderer above.
        state.counters["msaa"] = static_cast<GLRenderer&>(renderer.backend()).msaaSamples();
    }
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// Waiting for the GPU uses little processor time, so the run is measured in wall time.
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_GatherFrame(benchmark::State& state) {
    Scene scene;
    Time::Reset();
    BuildBoard();
    NullRenderer r;
    // The view is written out by hand, repeating the eye position and field of view from
    // BuildBoard and the window's size; a change to the camera there does not reach it.
    RenderView v = RenderView::Perspective({0, 16, -12}, Quaternion::Euler(50, 0, 0), 42, 0.3f, 200, 540, 960);
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Step(scene);
        r.Render(&scene, v);
        // Keeps the compiler from discarding the result, since nothing is drawn from it.
        benchmark::DoNotOptimize(r.stats().drawCalls);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["renderers"] = r.stats().renderers;
    state.counters["draws"] = r.stats().drawCalls;
}
BENCHMARK(BM_GatherFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
