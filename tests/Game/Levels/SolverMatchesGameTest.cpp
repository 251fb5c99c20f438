// The solver's board against the real game, headless, on small boards that
// end in every way: 50 seeded random sequences of taps the solver calls
// possible, each played in the game and in the solver's model, compared tap
// by tap (BoardGameRun.h). The shipped levels get a few such plays each in
// the content checks (tests/Content).
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/SolverBoard.h"
#include "Game/Scripts/Levels/VehicleModels.h"
#include "tests/Game/Levels/BoardGameRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = COMMUTE_DEFAULT_ASSETS;

// A level file under tests/fixtures/levels and the saved index it is played at.
struct Fixture {
    const char* name;
    int index;
};
// What the test listing shows for a case, the same on every run.
void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name << " at index " << f.index; }

class SolverMatchesGame : public ::testing::TestWithParam<Fixture> {};

TEST_P(SolverMatchesGame, OnFiftySeededRandomPlays) {
    const Fixture& fixture = GetParam();
    const LevelFile level = LevelFile::Load(fs::path(COMMUTE_FIXTURES_DIR) / "levels" / (std::string(fixture.name) + ".json"));
    const VehicleModels models = VehicleModels::Load(kAssets / "Vehicles.json");
    const BoardLayout layout = BoardLayout::Load(kAssets / "Scenes" / "Game.json");
    const SolverBoard board(level, models, layout.tray,
                            BoardRules::UsableBases(TestSupport::UnlockLevels(layout), fixture.index));
    int ended = 0;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::mt19937 rng(seed);
        const SolverBoard::Outcome outcome = TestSupport::PlayInGameAndSolver(
            level, layout, board, fixture.index, std::string(fixture.name) + " seed " + std::to_string(seed),
            [&](const std::vector<int>& taps, int) { return taps[rng() % taps.size()]; });
        if (HasFailure()) return;
        ended += outcome != SolverBoard::Outcome::Playing;
    }
    // Every random play ends, won or lost.
    EXPECT_EQ(ended, 50);
}

// The ten levels of the first catalogue, at the indices they were played at:
// every mechanic on boards a little larger than the fixtures below.
INSTANTIATE_TEST_SUITE_P(FirstCatalogue, SolverMatchesGame,
                         ::testing::Values(Fixture{"Level_01", 3}, Fixture{"Level_02", 4}, Fixture{"Level_03", 5},
                                           Fixture{"Level_04", 6}, Fixture{"Level_05", 7}, Fixture{"Level_06", 8},
                                           Fixture{"Level_07", 9}, Fixture{"Level_08", 10}, Fixture{"Level_09", 11},
                                           Fixture{"Level_10", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Small boards that end in every way: budgets, pairs, tunnels, breaking
// cells, full trays, boards that get stuck.
INSTANTIATE_TEST_SUITE_P(Fixtures, SolverMatchesGame,
                         ::testing::Values(Fixture{"budget", 0}, Fixture{"budget_pair", 0}, Fixture{"breaking", 0},
                                           Fixture{"pairs", 0}, Fixture{"tunnel", 0}, Fixture{"stuck_two_colour", 0},
                                           Fixture{"lose", 0}, Fixture{"pair_one_base", 0}, Fixture{"pair_walled", 0},
                                           Fixture{"full_tray", 0}, Fixture{"sends", 5}, Fixture{"reveal", 13},
                                           // Drafts of the level generator, every mechanic mixed.
                                           Fixture{"generated_rush_hour_mix", 9}, Fixture{"generated_side_streets", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
