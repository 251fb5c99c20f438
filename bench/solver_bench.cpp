// The level solver. Budgets: the tutorials and the ten levels of the first
// catalogue (tests/fixtures/levels/Level_01..10) solved to their fewest taps
// in under 1 s in all; at least 1,000,000 distinct positions a second on one
// core while exploring the largest of them (Level_10: 36 cells, 16 vehicles,
// a tunnel, a linked pair, breaking cells).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelSolver.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace {

namespace fs = std::filesystem;

struct Shipped {
    VehicleModels models = VehicleModels::Load(fs::path(COMMUTE_DEFAULT_ASSETS) / "Vehicles.json");
    BoardLayout layout = BoardLayout::Load(fs::path(COMMUTE_DEFAULT_ASSETS) / "Scenes" / "Game.json");
    std::vector<LevelFile> levels;
    std::vector<int> bases;
    Shipped() {
        const char* names[] = {"Tutorial_01", "Tutorial_02", "Tutorial_03", "Level_01", "Level_02", "Level_03", "Level_04",
                               "Level_05",    "Level_06",    "Level_07",    "Level_08", "Level_09", "Level_10"};
        std::vector<int> unlock;
        for (const auto& b : layout.tray.bases) unlock.push_back(b.unlockLevel);
        // The catalogue's order: each level's saved index is its place in the list.
        for (int i = 0; i < 13; ++i) {
            const bool tutorial = std::string(names[i]).rfind("Tutorial", 0) == 0;
            const fs::path dir = tutorial ? fs::path(COMMUTE_DEFAULT_ASSETS) / "Levels" : fs::path(COMMUTE_FIXTURES_DIR) / "levels";
            levels.push_back(LevelFile::Load(dir / (std::string(names[i]) + ".json")));
            bases.push_back(BoardRules::UsableBases(unlock, i));
        }
    }
    LevelSolver::Options Options(size_t i) const {
        LevelSolver::Options o;
        o.bases = bases[i];
        o.tray = layout.tray;
        return o;
    }
};

void BM_SolveShippedLevels(benchmark::State& state) {
    Shipped s;
    size_t states = 0, taps = 0;
    for (auto _ : state) {
        states = taps = 0;
        for (size_t i = 0; i < s.levels.size(); ++i) {
            const LevelSolver::Result r = LevelSolver::Solve(s.levels[i], s.models, s.Options(i));
            if (!r.solvable) state.SkipWithError("a shipped level is not solvable");
            states += r.states;
            taps += r.taps.size();
        }
    }
    state.counters["levels"] = static_cast<double>(s.levels.size());
    state.counters["states"] = static_cast<double>(states);
    state.counters["taps"] = static_cast<double>(taps);
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMillisecond);

void BM_ExploreLargestLevel(benchmark::State& state) {
    Shipped s;
    const size_t i = s.levels.size() - 1;
    LevelSolver::Options o = s.Options(i);
    o.explore = true;
    o.maxStates = 1'000'000;
    size_t states = 0;
    for (auto _ : state) states += LevelSolver::Solve(s.levels[i], s.models, o).states;
    // Per second of this thread's processor time: the figure for one core
    // even on a machine busy with other work.
    state.counters["states_per_second"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExploreLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
