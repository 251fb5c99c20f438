/*
 * Checks the level solver on tiny hand-written boards, on levels from disk and on random ones.
 * Most tests parse a JSON level, set the bases and search options, and read from the result
 * whether the level can be won, in how many taps, and whether the search gave up. Two tests drive
 * SolverBoard by hand instead: Start gives a position as bytes, Taps lists its moves, and Play
 * writes the next position into a buffer the caller has sized and returns its hash. The comparison
 * tests solve one level twice, best first and then breadth first with explore set, and want the
 * same verdict and number of taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Game/Scripts/Levels/LevelSolver.h"
#include "Game/Scripts/Levels/SolverBoard.h"

namespace {

// Fixed figures keep the hand-written boards independent of the shipped Vehicles.json. The queues
// below are written to these capacities: three passengers fill a CAR and two fill a BIKE, so
// changing a number here changes which boards can be won.
VehicleModels Models() {
    return VehicleModels::Parse(R"({
      "PLANE": {"capacity": 6, "exitTime": 1.5, "entrySpeed": 1.3},
      "CAR": {"capacity": 3, "exitTime": 1.2, "entrySpeed": 1.0},
      "HELICOPTER": {"capacity": 4, "exitTime": 1.5, "entrySpeed": 1.1},
      "BIKE": {"capacity": 2, "exitTime": 1.0, "entrySpeed": 0.9},
      "BUS": {"capacity": 8, "exitTime": 1.6, "entrySpeed": 1.4}})",
                                "models.json");
}

// Options other than bases keep their defaults, so this is the best first search that stops at a
// win. A level the game refuses makes Parse throw, so a slip in a test's JSON does not pass for an
// unsolvable board.
LevelSolver::Result Solve(const std::string& json, int bases = -1) {
    LevelFile level = LevelFile::Parse(json, "test.json");
    LevelSolver::Options o;
    o.bases = bases;
    return LevelSolver::Solve(level, Models(), o);
}

// A red car blocks a blue car in one column; the queue wants blue first.
const char* kBlocked = R"({
  "rows": ["E", ".", "."],
  "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED"},
               {"at": [0, 2], "type": "CAR", "color": "BLUE_DARK"}],
  "queues": [{"passengers": ["BLUE_DARK", "BLUE_DARK", "BLUE_DARK", "RED", "RED", "RED"]}]
})";

// With one base the red car takes it, the blue passenger at the head of the queue cannot board,
// and the blue car has nowhere to park. With two, blue parks beside red, fills with three and
// leaves, and then the reds board.
TEST(LevelSolverTest, TrayBasesDecideWhetherABlockedOrderCanBeWon) {
    struct Case {
        int bases;
        bool solvable;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        auto r = Solve(kBlocked, c.bases);
        EXPECT_EQ(r.solvable, c.solvable) << c.bases << " bases";
        // Not solvable and not given up together mean that the search ran to its end and proved
        // there is no win.
        EXPECT_FALSE(r.gaveUp);
        if (c.solvable) {
            // The red car must go first, it stands in the way.
            ASSERT_EQ(r.taps.size(), 2u);
            // A tap is named by the cell its vehicle started on, column first, then row counted
            // from the top line of "rows".
            EXPECT_EQ(r.taps[0], (LevelFile::At{0, 1}));
            EXPECT_EQ(r.taps[1], (LevelFile::At{0, 2}));
        }
    }
}

// Three seats and one base: the car can leave only if the two yellows and the red all board it, in
// queue order.
TEST(LevelSolverTest, TwoColourVehicleTakesPassengersOfBothColours) {
    auto r = Solve(R"({
      "rows": ["E"],
      "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED", "second": "YELLOW"}],
      "queues": [{"passengers": ["YELLOW", "RED", "YELLOW"]}]
    })", 1);
    EXPECT_TRUE(r.solvable);
    EXPECT_EQ(r.taps.size(), 1u);
}

TEST(LevelSolverTest, LinkedPairNeedsTwoBasesAndClearColumns) {
    const char* pair = R"({
      "rows": ["EE", ".."],
      "vehicles": [{"at": [0, 0], "type": "BIKE", "color": "RED", "link": [1, 0]},
                   {"at": [1, 0], "type": "BIKE", "color": "PINK"}],
      "queues": [{"passengers": ["PINK", "RED", "PINK", "RED"]}]
    })";
    // One tap sends both bikes, so two free bases are needed at once. The queue alternates between
    // the colours, so neither bike could fill before the other had parked either.
    EXPECT_FALSE(Solve(pair, 1).solvable);
    EXPECT_TRUE(Solve(pair, 2).solvable);

    // A car behind one of the pair blocks its column until the pair has left:
    // it cannot leave first either, the pair stands in its way.
    auto stuck = Solve(R"({
      "rows": ["EE", ".."],
      "vehicles": [{"at": [0, 0], "type": "BIKE", "color": "RED", "link": [1, 0]},
                   {"at": [1, 0], "type": "BIKE", "color": "PINK"},
                   {"at": [0, 1], "type": "CAR", "color": "GREEN_DARK"}],
      "queues": [{"passengers": ["PINK", "RED", "PINK", "RED", "GREEN_DARK", "GREEN_DARK", "GREEN_DARK"]}]
    })", 3);
    // Three bases would hold all three vehicles and the seven passengers match the seven seats in
    // a workable order, so the blocked column alone makes this board unsolvable.
    EXPECT_FALSE(stuck.solvable);
}

TEST(LevelSolverTest, WonWhenStartingVehiclesLeaveEvenWithTunnelVehiclesWaiting) {
    auto r = Solve(R"({
      "rows": ["T"],
      "cells": [{"at": [0, 0], "exit": true}],
      "vehicles": [{"at": [0, 0], "type": "BIKE", "color": "RED"}],
      "tunnels": [{"at": [0, 0], "vehicles": [{"type": "CAR", "color": "BLUE_DARK"}]}],
      "queues": [{"passengers": ["RED", "RED"]}]
    })", 2);
    // No blue passenger waits, so the car in the tunnel could never fill. The board can be won
    // only because tunnel vehicles are not asked to leave.
    EXPECT_TRUE(r.solvable);
    EXPECT_EQ(r.taps.size(), 1u);
}

TEST(LevelSolverTest, BrokenCellCutsTheOnlyWayOut) {
    // Both cars must cross the breaking cell; after the first has left it the
    // second is walled in.
    const char* level = R"({
      "rows": ["E", "B", ".", "."],
      "vehicles": [{"at": [0, 2], "type": "CAR", "color": "RED"},
                   {"at": [0, 3], "type": "CAR", "color": "BLUE_DARK"}],
      "queues": [{"passengers": ["RED", "RED", "RED", "BLUE_DARK", "BLUE_DARK", "BLUE_DARK"]}]
    })";
    // Three bases and a queue in the order of departure rule out other reasons for losing, so the
    // verdict rests on the broken cell.
    auto r = Solve(level, 3);
    EXPECT_FALSE(r.solvable);
    EXPECT_FALSE(r.gaveUp);
}

TEST(LevelSolverTest, SearchBoundGivesNoVerdict) {
    LevelFile level = LevelFile::Parse(kBlocked, "test.json");
    // The two cases squeeze one bound each, first the number of states, then the memory, until no
    // more than one state fits.
    struct Case {
        size_t states, bytes;
    } cases[] = {{1, size_t{1} << 30}, {0, LevelSolver::BytesPerState(1, false)}};
    for (const auto& c : cases) {
        LevelSolver::Options o;
        o.bases = 1;
        o.maxStates = c.states;
        o.maxBytes = c.bytes;
        auto r = LevelSolver::Solve(level, Models(), o);
        EXPECT_FALSE(r.solvable);
        // With one base this board has no win anyway, so solvable alone would not show that the
        // search was cut short. The flag tells "no answer" from a proven "no".
        EXPECT_TRUE(r.gaveUp);
        EXPECT_LE(r.states, 1u);
    }
}

TEST(LevelSolverTest, MovesBudgetAndGoalsDecideTheEnd) {
    // The blue car never fills: only a goal can win this board.
    const std::string twoCars = R"("rows": ["EE"],
      "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED"}, {"at": [1, 0], "type": "CAR", "color": "BLUE_DARK"}],
      "queues": [{"passengers": ["RED", "RED", "RED"]}])";
    // For an unsolvable board, taps is the expected length of an empty answer, 0. The first two
    // cases put a "moves" field into kBlocked by inserting it at position 1, right after the
    // opening brace.
    struct Case {
        std::string what, json;
        bool solvable;
        size_t taps;
    } cases[] = {
        {"a budget too small", std::string(kBlocked).replace(1, 0, "\"moves\": 1,"), false, 0},
        {"a budget just large enough", std::string(kBlocked).replace(1, 0, "\"moves\": 2,"), true, 2},
        {"no goals: a vehicle that never fills", "{" + twoCars + "}", false, 0},
        {"one vehicle departed", "{\"goals\": [{\"type\": \"Type2\", \"amount\": 1}]," + twoCars + "}", true, 1},
        {"three passengers delivered", "{\"goals\": [{\"type\": \"Type1\", \"amount\": 3}]," + twoCars + "}", true, 1},
        {"more passengers than there are", "{\"goals\": [{\"type\": \"Type1\", \"amount\": 4}]," + twoCars + "}", false, 0},
        {"a goal of amount 0 never completes", "{\"goals\": [{\"type\": \"Type2\", \"amount\": 0}]," + twoCars + "}", false, 0},
    };
    for (const auto& c : cases) {
        // With two bases both cars can park, so a lack of space decides none of these cases. Red
        // fills with three passengers and leaves, which meets a goal of one vehicle or three
        // passengers in one tap, while a goal of four passengers stays out of reach.
        auto r = Solve(c.json, 2);
        EXPECT_EQ(r.solvable, c.solvable) << c.what;
        EXPECT_FALSE(r.gaveUp) << c.what;
        EXPECT_EQ(r.taps.size(), c.taps) << c.what;
    }
}

TEST(LevelSolverTest, AnEmptyBoardIsWonAtOnceUnlessSomeoneWaits) {
    auto empty = Solve(R"({"rows": ["E"]})", 4);
    // The win is there before the first tap, so the answer is solvable with an empty list, which
    // must not be mistaken for a failure.
    EXPECT_TRUE(empty.solvable);
    EXPECT_TRUE(empty.taps.empty());
    auto waiting = Solve(R"({"rows": ["E"], "queues": [{"passengers": ["RED"]}]})", 4);
    // The red passenger has no vehicle to board and there is nothing to tap, so the board is lost,
    // and known to be lost.
    EXPECT_FALSE(waiting.solvable);
    EXPECT_FALSE(waiting.gaveUp);
}

TEST(LevelSolverTest, TheSecondOfAPairMayDriveThroughTheFirstOnesCell) {
    // The right-hand bike leaves first from the exit; the left one's only
    // way out is through the cell it has just left.
    auto r = Solve(R"({
      "rows": ["#E", ".."],
      "vehicles": [{"at": [0, 1], "type": "BIKE", "color": "RED", "link": [1, 0]},
                   {"at": [1, 0], "type": "BIKE", "color": "PINK"}],
      "queues": [{"passengers": ["PINK", "PINK", "RED", "RED"]}]
    })", 2);
    EXPECT_TRUE(r.solvable);
    // The pair leaves on a single tap. The wall above the left bike forces it down the row and out
    // through the right-hand column.
    EXPECT_EQ(r.taps.size(), 1u);
}

TEST(LevelSolverTest, TheFirstOfAPairToParkBoardsFirst) {
    // The helicopter is sent first (right-hand) but the car's drive is
    // shorter: the car parks first and its orange side takes three of the
    // four passengers.
    LevelFile level = LevelFile::Parse(R"({
      "rows": ["EE"],
      "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED", "second": "ORANGE", "link": [1, 0]},
                   {"at": [1, 0], "type": "HELICOPTER", "color": "ORANGE"}],
      "queues": [{"passengers": ["ORANGE", "ORANGE", "ORANGE", "ORANGE"]}]
    })", "pair.json");
    SolverBoard board(level, Models(), BoardLayout::Tray{}, 3);
    // Play writes through a raw pointer, so the target must already have PositionSize() bytes.
    std::vector<uint8_t> start = board.Start(), next(board.PositionSize());
    std::vector<int> taps;
    board.Taps(start.data(), taps);
    // The pair counts as one tap, not one for each vehicle, so taps[0] sends both.
    ASSERT_EQ(taps.size(), 1u);
    board.Play(start.data(), board.Hash(start.data()), taps[0], next.data());
    // The 1 is the number of taps played so far. In the tray, "1,0:1" reads as the vehicle that
    // started at column 1, row 0, with one passenger aboard. Had the helicopter boarded first, it
    // would have taken all four and left, and the car would be the one still standing there.
    const SolverBoard::View view = board.ViewOf(next.data(), 1);
    // The car departed full; the helicopter, first slot, holds the last passenger.
    EXPECT_EQ(view.tray, (std::vector<std::string>{"1,0:1", "", ""}));
    EXPECT_EQ(view.removed, (std::vector<std::string>{"0,0", "1,0"}));
    // The helicopter has one of its four seats taken, the queue is empty and no vehicle is left to
    // tap, so it can never fill.
    EXPECT_EQ(view.outcome, SolverBoard::Outcome::Lost);
}

TEST(LevelSolverTest, HashFollowsThePositionTapByTap) {
    LevelFile level = LevelFile::Parse(kBlocked, "test.json");
    SolverBoard board(level, Models(), BoardLayout::Tray{}, 2);
    std::vector<uint8_t> here = board.Start(), next(board.PositionSize());
    uint64_t hash = board.Hash(here.data());
    std::vector<int> taps;
    for (int step = 0; step < 2; ++step) {
        board.Taps(here.data(), taps);
        ASSERT_FALSE(taps.empty());
        // Play works out the new hash from the old one and the tap. It must equal a hash taken
        // over the whole new position, or the same position reached in two ways could be taken for
        // two.
        hash = board.Play(here.data(), hash, taps[0], next.data());
        EXPECT_EQ(hash, board.Hash(next.data()));
        // The new position becomes the current one without a copy. The old bytes stay in next and
        // are overwritten by the following Play.
        here.swap(next);
    }
    EXPECT_EQ(board.OutcomeOf(here.data(), 2), SolverBoard::Outcome::Won);
}

// Breadth first over everything and best first to the first win must agree
// on the fewest taps: the tutorials, the first catalogue's levels that explore
// quickly, and the cases above.
TEST(LevelSolverTest, BestFirstFindsTheSameMinimumAsBreadthFirst) {
    const std::filesystem::path assets = std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Levels";
    const std::filesystem::path fixtures = std::filesystem::path(COMMUTE_FIXTURES_DIR) / "levels";
    const VehicleModels models = VehicleModels::Load(std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Vehicles.json");
    for (const char* name : {"Tutorial_01", "Tutorial_02", "Tutorial_03", "Level_01", "Level_04", "Level_05", "Level_06",
                             "Level_09"}) {
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with "Tutorial". Tutorials come from the shipped assets, the other levels from the
        // fixtures.
        const std::filesystem::path dir = std::string(name).rfind("Tutorial", 0) == 0 ? assets : fixtures;
        const LevelFile level = LevelFile::Load(dir / (std::string(name) + ".json"));
        for (int bases : {4, 5}) {
            LevelSolver::Options o;
            o.bases = bases;
            const auto best = LevelSolver::Solve(level, models, o);
            o.explore = true;
            const auto all = LevelSolver::Solve(level, models, o);
            // A breadth first run that gave up would have no minimum to compare with, so the test
            // stops here.
            ASSERT_FALSE(all.gaveUp) << name;
            EXPECT_EQ(best.solvable, all.solvable) << name << " " << bases;
            EXPECT_EQ(best.taps.size(), all.taps.size()) << name << " " << bases;
            // Exploring does not stop at the first win, so it must have seen at least as many
            // states as the best first run.
            EXPECT_GE(all.states, best.states) << name;
        }
    }
}

// Boards of more than 64 cells are played without the answers kept by bit
// masks: walled-off rows under a level of the first catalogue must change nothing.
TEST(LevelSolverTest, LargeBoardsPlayLikeSmallOnes) {
    const std::filesystem::path dir = std::filesystem::path(COMMUTE_FIXTURES_DIR) / "levels";
    const VehicleModels models = VehicleModels::Load(std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Vehicles.json");
    struct Case {
        const char* name;
        bool explore;
    } cases[] = {{"Level_05", true}, {"Level_06", true}, {"Level_08", false}, {"Level_10", false}};
    for (const auto& c : cases) {
        std::ifstream in(dir / (std::string(c.name) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json doc = nlohmann::json::parse(text.str());
        // The small level goes through the same parse and dump as the large one, so the added rows
        // are the only difference between them.
        const LevelFile small = LevelFile::Parse(doc.dump(), "small.json");
        // Rows of wall as wide as the first row are added until there are more than 64 cells: six
        // columns stop at 11 rows, 66 cells. They go below the last row, so existing coordinates
        // stay valid and the taps can be compared directly.
        const std::string wall(doc["rows"][0].get<std::string>().size(), '#');
        while (doc["rows"].size() * wall.size() <= 64) doc["rows"].push_back(wall);
        const LevelFile large = LevelFile::Parse(doc.dump(), "large.json");
        ASSERT_GT(large.cells.size(), 64u);
        LevelSolver::Options o;
        o.bases = 5;
        o.explore = c.explore;
        const auto a = LevelSolver::Solve(small, models, o), b = LevelSolver::Solve(large, models, o);
        EXPECT_EQ(a.solvable, b.solvable) << c.name;
        // The whole sequence has to match, not just its length, and with it the count of states:
        // the two ways of playing must take the search down the same path.
        EXPECT_EQ(a.taps, b.taps) << c.name;
        EXPECT_EQ(a.states, b.states) << c.name;
        EXPECT_EQ(a.deadEndRate, b.deadEndRate) << c.name;
    }
}

// The fewest taps of best first against breadth first on random small
// levels: breaking cells, tunnels, linked pairs, two-colour vehicles.
TEST(LevelSolverTest, BestFirstMatchesBreadthFirstOnRandomLevels) {
    const char* colours[] = {"RED", "BLUE_DARK", "YELLOW"};
    const char* types[] = {"CAR", "BIKE"};
    // Must agree with the CAR and BIKE capacities in Models(), in the order of types, or seats and
    // passengers would no longer balance.
    const int seats[] = {3, 2};
    int solvable = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        // Gives a whole number from 0 to n - 1. The order of the calls fixes what a seed builds,
        // so an added or moved roll changes the boards that follow from it.
        auto roll = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const int cols = 3 + roll(2), rows = 3 + roll(2);
        nlohmann::json level;
        std::vector<std::string> grid;
        for (int r = 0; r < rows; ++r) {
            std::string row;
            // The top row is all exits. Below it a cell is plain floor three times in four,
            // otherwise index 2 or 3 of the string, a wall or a breaking cell.
            for (int c = 0; c < cols; ++c) row += r == 0 ? 'E' : "..#B"[roll(4) == 0 ? 2 + roll(2) : 0];
            grid.push_back(row);
        }
        nlohmann::json vehicles = nlohmann::json::array(), tunnels = nlohmann::json::array();
        std::vector<std::string> passengers;
        std::vector<std::array<int, 2>> placed;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (grid[r][c] != '.' && grid[r][c] != 'E') continue;
                if (roll(3) != 0) continue;
                const int t = roll(2), k = roll(3);
                nlohmann::json v = {{"at", {c, r}}, {"type", types[t]}, {"color", colours[k]}};
                for (int i = 0; i < seats[t]; ++i) passengers.push_back(colours[k]);
                if (roll(6) == 0) {
                    // The next colour round the list always differs from the first: 2 becomes 0.
                    // Only the last passenger changes, so a red car with blue as second brings two
                    // reds and one blue, still three for three seats.
                    const int k2 = (k + 1) % 3;
                    v["second"] = colours[k2];
                    passengers.back() = colours[k2];
                }
                vehicles.push_back(v);
                // Filled in step with vehicles, so placed[0] and vehicles[0] are the same vehicle
                // when the link is set below.
                placed.push_back({c, r});
            }
        if (placed.size() < 2) continue;
        // Now and then a pair across columns, or a tunnel behind a vehicle.
        if (roll(3) == 0 && placed[0][0] != placed[1][0]) vehicles[0]["link"] = {placed[1][0], placed[1][1]};
        // Only plain floor may turn into a tunnel, so an exit in the top row is never overwritten.
        // The vehicle stays on the cell with the tunnel's bike waiting behind it, and the two reds
        // added below fill that bike.
        if (roll(3) == 0 && grid[placed.back()[1]][placed.back()[0]] == '.') {
            grid[placed.back()[1]][placed.back()[0]] = 'T';
            tunnels.push_back({{"at", {placed.back()[0], placed.back()[1]}}, {"vehicles", {{{"type", "BIKE"}, {"color", "RED"}}}}});
            passengers.push_back("RED");
            passengers.push_back("RED");
        }
        // How std::shuffle draws from rng is left to the library, so one seed can give another
        // queue order elsewhere. The failure messages below therefore print the whole level.
        std::shuffle(passengers.begin(), passengers.end(), rng);
        level["rows"] = grid;
        level["vehicles"] = vehicles;
        if (!tunnels.empty()) level["tunnels"] = tunnels;
        // An odd count rounds down: seven passengers split into three and four.
        const size_t half = passengers.size() / 2;
        level["queues"] = {{{"passengers", std::vector<std::string>(passengers.begin(), passengers.begin() + half)}},
                           {{"passengers", std::vector<std::string>(passengers.begin() + half, passengers.end())}}};
        const LevelFile file = LevelFile::Parse(level.dump(), "random.json");
        LevelSolver::Options o;
        o.bases = 2 + roll(3);
        const auto best = LevelSolver::Solve(file, Models(), o);
        o.explore = true;
        const auto all = LevelSolver::Solve(file, Models(), o);
        ASSERT_FALSE(all.gaveUp) << level.dump();
        ASSERT_EQ(best.solvable, all.solvable) << level.dump();
        ASSERT_EQ(best.taps.size(), all.taps.size()) << level.dump();
        solvable += best.solvable ? 1 : 0;
    }
    // Both answers must be well represented for the comparison to mean much.
    EXPECT_GT(solvable, 20);
    EXPECT_LT(solvable, 130);
}

TEST(LevelSolverTest, ExploringGivesTheDesignerFigures) {
    LevelFile level = LevelFile::Parse(kBlocked, "test.json");
    LevelSolver::Options o;
    o.bases = 2;
    o.explore = true;
    o.playouts = 1000;
    auto r = LevelSolver::Solve(level, Models(), o);
    ASSERT_TRUE(r.solvable);
    // Only the red car can go first, and after it the blue one wins.
    EXPECT_EQ(r.winningFirstTaps, (std::vector<LevelFile::At>{{0, 1}}));
    EXPECT_TRUE(r.losingFirstTaps.empty());
    // The three states are the start, the board after the red car and the won board after the blue
    // one.
    EXPECT_EQ(r.states, 3u);
    EXPECT_DOUBLE_EQ(r.deadEndRate, 0.0);
    // There is never a second tap to choose, so all 1000 random playouts follow the one winning
    // line, and the mean branching is exactly 1.
    EXPECT_DOUBLE_EQ(r.randomWinRate, 1.0);
    EXPECT_DOUBLE_EQ(r.meanBranching, 1.0);

    // With one base the red car parks, nobody boards it, and the blue car is stuck.
    o.bases = 1;
    auto lost = LevelSolver::Solve(level, Models(), o);
    EXPECT_FALSE(lost.solvable);
    // In a lost level the only possible first tap is listed as a losing one, and the rates turn
    // over: every playout ends stuck.
    EXPECT_EQ(lost.losingFirstTaps, (std::vector<LevelFile::At>{{0, 1}}));
    EXPECT_DOUBLE_EQ(lost.deadEndRate, 1.0);
    EXPECT_DOUBLE_EQ(lost.randomWinRate, 0.0);
}

}  // namespace
