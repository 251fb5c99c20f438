// The path search decides which vehicles may leave; the order in which it
// expands cells is part of the game (which exit a vehicle drives to), so the
// cases pin exact paths, not just "some path".
#include <gtest/gtest.h>

#include "tests/Game/Gameplay/BoardTestSupport.h"

using TestSupport::HandBoard;
using TestSupport::PathText;

namespace {

struct SearchCase {
    const char* what;
    std::vector<std::string> rows;
    int startCol, startRow;
    Engine::Vector3 trayAt;
    const char* path;
};

class BoardTest : public ::testing::Test, public TestSupport::SceneFixture {};

class PathSearchTest : public ::testing::TestWithParam<SearchCase>, public TestSupport::SceneFixture {};

TEST_P(PathSearchTest, FindsExactlyThisPath) {
    const SearchCase& c = GetParam();
    HandBoard board(c.rows, c.trayAt);
    board.Wire();
    auto path = board.player->FindPath(board.at(c.startCol, c.startRow), &board.tray->transform());
    EXPECT_EQ(PathText(path), c.path) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathSearchTest,
    ::testing::Values(
        // Four cells tie at f = 74; the one that entered the open list first is
        // expanded first, and the left exit entered before the right one.
        SearchCase{"tie goes to the earliest open entry", {"E.E", ".V."}, 1, 1, {1, 0, 5}, "1,1 1,0 0,0"},
        SearchCase{"the estimate aims at the base, not at the nearest exit", {"E.V..E"}, 2, 0, {20, 0, 0},
                   "2,0 3,0 4,0 5,0"},
        SearchCase{"a vehicle on an exit has a path of its own cell", {"X", "."}, 0, 0, {0, 0, 5}, "0,0"},
        SearchCase{"the start's own vehicle does not block", {"E", "V"}, 0, 1, {0, 0, 5}, "0,1 0,0"},
        SearchCase{"an occupied exit is never reached", {"X..E", ".V.."}, 1, 1, {0, 0, 5}, "1,1 1,0 2,0 3,0"},
        SearchCase{"another vehicle blocks like an obstacle", {"E", "V", "V"}, 0, 2, {0, 0, 5}, "none"},
        SearchCase{"obstacles force a detour", {"E..", "#.#", "V.."}, 0, 2, {0, 0, 5}, "0,2 1,2 1,1 1,0 0,0"},
        SearchCase{"walled off", {"E.", "##", "V."}, 0, 2, {0, 0, 5}, "none"}));

TEST_F(BoardTest, OccupiedExitNeverEntersTheOpenList) {
    HandBoard board({"X", "V"});
    board.Wire();
    EXPECT_FALSE(board.player->FindPath(board.at(0, 1), &board.tray->transform()));
    // Its costs were worked out all the same, but it was never opened or closed.
    const PathSearch::Scratch& s = board.player->searchScratch();
    const int exit = board.at(0, 0)->_searchIndex, start = board.at(0, 1)->_searchIndex;
    EXPECT_LT(s.g(exit), PathSearch::kUnreached);
    EXPECT_EQ(s.mark(exit), PathSearch::Mark::Seen);
    EXPECT_EQ(s.mark(start), PathSearch::Mark::Closed);
}

TEST(PathCost, StraightStepsCostTenAndDiagonalOnesFourteenOnThePlaneOnly) {
    struct Row {
        Engine::Vector3 a, b;
        float cost;
    } rows[] = {
        {{0, 0, 0}, {1, 0, 0}, 10}, {{0, 0, 0}, {0, 0, -1}, 10}, {{0, 0, 0}, {1, 0, 1}, 14},
        {{0, 0, 0}, {3, 0, 1}, 34}, {{2, 0, 0}, {0, 0, 3}, 38}, {{0, 0, 0}, {0, 7, 0}, 0},
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(Player::CalculateDistance(r.a, r.b), r.cost);
}

class OutlineTest : public ::testing::Test, public TestSupport::SceneFixture {};

TEST_F(OutlineTest, RefreshOutlinesExactlyTheVehiclesWithAWayOut) {
    HandBoard board({"E..", "V#V", "V.."});
    board.Wire();
    board.player->ReCheckAllPaths();
    // (0,2) could only get out through (0,1) or up column 2, and vehicles stand on both.
    EXPECT_TRUE(board.pieces[0]->OutlineShown());
    EXPECT_TRUE(board.pieces[1]->OutlineShown());
    EXPECT_FALSE(board.pieces[2]->OutlineShown());
    // Vehicles sharing one material do not share the outline.
    EXPECT_EQ(board.paint->GetFloat("_Outline"), 0.0f);
}

TEST_F(OutlineTest, AWalledOffBoardTurnsEveryOutlineOff) {
    HandBoard board({"E.E", "###", "V.V"});
    board.Wire();
    for (GamePiece* p : board.pieces) p->EnableOutline();
    board.player->ReCheckAllPaths();
    for (GamePiece* p : board.pieces) EXPECT_FALSE(p->OutlineShown());
}

TEST_F(OutlineTest, VehiclesThatLeftKeepTheirOutline) {
    HandBoard board({"E", "#", "V"});
    board.Wire();
    board.pieces[0]->EnableOutline();
    board.pieces[0]->removed = true;
    board.player->ReCheckAllPaths();
    EXPECT_TRUE(board.pieces[0]->OutlineShown());
}

}  // namespace
