#include <gtest/gtest.h>

#include "Game/Scripts/Levels/LevelSolver.h"

namespace {

VehicleModels Models() {
    return VehicleModels::Parse(R"({
      "PLANE": {"capacity": 6, "exitTime": 1.5, "entrySpeed": 1.3},
      "CAR": {"capacity": 3, "exitTime": 1.2, "entrySpeed": 1.0},
      "HELICOPTER": {"capacity": 4, "exitTime": 1.5, "entrySpeed": 1.1},
      "BIKE": {"capacity": 2, "exitTime": 1.0, "entrySpeed": 0.9},
      "BUS": {"capacity": 8, "exitTime": 1.6, "entrySpeed": 1.4}})",
                                "models.json");
}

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

TEST(LevelSolverTest, TrayBasesDecideWhetherABlockedOrderCanBeWon) {
    struct Case {
        int bases;
        bool solvable;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        auto r = Solve(kBlocked, c.bases);
        EXPECT_EQ(r.solvable, c.solvable) << c.bases << " bases";
        EXPECT_FALSE(r.gaveUp);
        if (c.solvable) {
            // The red car must go first, it stands in the way.
            ASSERT_EQ(r.taps.size(), 2u);
            EXPECT_EQ(r.taps[0], (LevelFile::At{0, 1}));
            EXPECT_EQ(r.taps[1], (LevelFile::At{0, 2}));
        }
    }
}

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
    auto r = Solve(level, 3);
    EXPECT_FALSE(r.solvable);
    EXPECT_FALSE(r.gaveUp);
}

TEST(LevelSolverTest, SearchLimitGivesNoVerdict) {
    LevelFile level = LevelFile::Parse(kBlocked, "test.json");
    LevelSolver::Options o;
    o.bases = 1;
    o.maxStates = 1;
    auto r = LevelSolver::Solve(level, Models(), o);
    EXPECT_FALSE(r.solvable);
    EXPECT_TRUE(r.gaveUp);
}

}  // namespace
