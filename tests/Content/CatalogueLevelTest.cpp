// Every level the game ships, one test each: it loads, the solver wins it
// with the tray bases its place in the catalogue opens, and the solver's
// winning taps win it in the real game, headless, with the game and the
// solver agreeing on the board after every tap; a few seeded random plays
// are compared the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelSolver.h"
#include "Game/Scripts/Levels/SolverBoard.h"
#include "tests/Content/CatalogueContent.h"
#include "tests/Game/Levels/BoardGameRun.h"

namespace {

using Content::Entry;
using Content::Name;

// Random plays per level on top of the winning line: the fixtures of the
// solver's own differential test take fifty each.
constexpr unsigned kRandomPlays = 3;

class CatalogueLevel : public ::testing::TestWithParam<Entry> {};

TEST_P(CatalogueLevel, LoadsIsSolvableAtItsTrayAndItsWinningTapsWinInTheGame) {
    const Entry& e = GetParam();
    ASSERT_EQ(e.error, "");
    LevelFile level;
    try {
        level = LevelFile::Load(e.Path());
    } catch (const std::exception& x) {
        FAIL() << Name(e) << ": does not load: " << x.what();
    }
    const Content::GameData data;
    const int bases = data.UsableBases(e.index);
    LevelSolver::Options o;
    o.bases = bases;
    o.tray = data.layout.tray;
    o.maxStates = Content::kMaxStates;
    const LevelSolver::Result r = LevelSolver::Solve(level, data.models, o);
    ASSERT_FALSE(r.gaveUp) << Name(e) << ": the solver gave up after " << r.states
                           << " positions: too big to be judged, make the level smaller";
    ASSERT_TRUE(r.solvable) << Name(e) << ": cannot be won with the " << bases << " tray bases its index opens";

    const SolverBoard board(level, data.models, data.layout.tray, bases);
    size_t next = 0;
    const SolverBoard::Outcome won = TestSupport::PlayInGameAndSolver(
        level, data.layout, board, e.index, Name(e) + ", the solver's winning taps,",
        [&](const std::vector<int>& possible, int tap) {
            if (next >= r.taps.size()) return -1;
            const LevelFile::At at = r.taps[next++];
            for (int cell : possible)
                if (board.CellAt(cell) == at) return cell;
            ADD_FAILURE() << Name(e) << ": the solver's tap " << tap << " on " << at.x << "," << at.y
                          << " sends nothing in its own model";
            return -1;
        });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(TestSupport::OutcomeName(won), "won")
        << Name(e) << ": the solver's " << r.taps.size() << " winning taps do not win it in the game";

    for (unsigned seed = 1; seed <= kRandomPlays && !HasFailure(); ++seed) {
        std::mt19937 rng(seed);
        const SolverBoard::Outcome end = TestSupport::PlayInGameAndSolver(
            level, data.layout, board, e.index, Name(e) + ", random play " + std::to_string(seed) + ",",
            [&](const std::vector<int>& possible, int) { return possible[rng() % possible.size()]; });
        EXPECT_NE(end, SolverBoard::Outcome::Playing) << Name(e) << ": random play " << seed << " never ends";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CatalogueLevel, ::testing::ValuesIn(Content::Entries()),
                         [](const auto& info) { return info.param.error.empty() ? info.param.Stem() : std::string("catalogue"); });

// A level file beside the catalogue that it does not name ships but is never played.
TEST(CatalogueFiles, EveryShippedLevelFileIsInTheCatalogue) {
    std::set<std::string> listed;
    for (const Entry& e : Content::Entries()) {
        ASSERT_EQ(e.error, "");
        EXPECT_TRUE(listed.insert(e.file).second) << Name(e) << ": the catalogue names this file twice";
    }
    for (const auto& f : std::filesystem::directory_iterator(Content::kCatalogue.parent_path())) {
        const std::string name = f.path().filename().string();
        if (f.path().extension() != ".json" || name == Content::kCatalogue.filename()) continue;
        EXPECT_TRUE(listed.count(name)) << "assets/Levels/" << name << ": shipped but not in catalogue.json";
    }
}

}  // namespace
