// Breaking cells break where a drive's path crosses them, the cell it set
// off from included, and nowhere else: not a neighbour the vehicle's body
// brushes as it turns a corner (whatever the model and its speed), not the
// cell behind a tunnel mouth that a tunnel vehicle comes out of, not the
// cells beside a swap hop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

using TestSupport::PlayedLevel;

namespace {

// "col,row" of every breaking cell that has broken, in row order.
std::string Broken(const PlayedLevel& L) {
    std::string out;
    for (const LevelFile::Cell& cell : L.file.cells) {
        const GridCell* c = L.Cell(cell.at.x, cell.at.y);
        if (!c->_breaking || !c->_obstacle) continue;
        out += (out.empty() ? "" : " ") + std::to_string(cell.at.x) + "," + std::to_string(cell.at.y);
    }
    return out.empty() ? "none" : out;
}

LevelFile Level(const std::string& json) { return LevelFile::Parse(json, "test.json"); }

struct CornerCase {
    const char* what;
    const char* level;  // with TYPE where the driving vehicle's model goes
    std::vector<std::pair<int, int>> taps;
    const char* broken;
};

const CornerCase kCorners[] = {
    // The car drives (0,1) -> (1,1) -> (1,0) and turns beside the cracked
    // (0,0), where another vehicle waits; only its own two cells break.
    {"a turn beside a breaking cell",
     R"({"rows": ["BE", "BB"], "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED"},
         {"at": [0, 1], "type": "TYPE", "color": "BLUE_DARK"}]})",
     {{0, 1}},
     "0,1 1,1"},
    // (0,1) -> (1,1) -> (1,0), with cracked cells on the outside of the turn and below it.
    {"a turn with breaking cells on both sides",
     R"({"rows": ["EBE", "..B", "B.B"], "cells": [{"at": [1, 0], "exit": true}],
         "vehicles": [{"at": [0, 1], "type": "TYPE", "color": "BLUE_DARK"},
                      {"at": [0, 0], "type": "CAR", "color": "RED"}, {"at": [2, 0], "type": "CAR", "color": "RED"}]})",
     {{0, 1}},
     "1,0"},
    // Leaving a breaking exit cell breaks it.
    {"the cell it sets off from",
     R"({"rows": ["EB", "B."], "cells": [{"at": [0, 0], "breaking": true}],
         "vehicles": [{"at": [0, 0], "type": "TYPE", "color": "BLUE_DARK"}]})",
     {{0, 0}},
     "0,0"},
    // The tunnel vehicle comes out from the cracked cell behind the mouth;
    // neither it nor the vehicle before it drives over that cell.
    {"the cell behind a tunnel mouth",
     R"({"rows": ["E", "T", "B"], "vehicles": [{"at": [0, 1], "type": "TYPE", "color": "BLUE_DARK"}],
         "tunnels": [{"at": [0, 1], "vehicles": [{"type": "TYPE", "color": "RED"}]}]})",
     {{0, 1}, {0, 1}},
     "none"},
};

class BreakingCellsTest : public ::testing::TestWithParam<VehicleType> {};

TEST_P(BreakingCellsTest, BreakOnlyWhereThePathRuns) {
    const std::string type(VehicleTypeName(GetParam()));
    for (const CornerCase& c : kCorners) {
        std::string json = c.level;
        for (size_t at; (at = json.find("TYPE")) != std::string::npos;) json.replace(at, 4, type);
        PlayedLevel L(Level(json));
        for (auto [col, row] : c.taps) {
            L.Tap(col, row);
            L.Step(180);
        }
        EXPECT_EQ(Broken(L), c.broken) << type << ": " << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, BreakingCellsTest,
                         ::testing::Values(VehicleType::PLANE, VehicleType::CAR,
                                           VehicleType::HELICOPTER, VehicleType::BIKE,
                                           VehicleType::BUS),
                         [](const auto& info) { return std::string(VehicleTypeName(info.param)); });

TEST(BreakingCellsTest, ASwapHopBreaksNothingOnItsWayOrWhereItStarted) {
    PlayedLevel L(Level(R"({"rows": ["EEE", "BBB", "BBB"], "cells": [{"at": [1, 0], "breaking": true}],
        "vehicles": [{"at": [0, 1], "type": "BUS", "color": "RED"}, {"at": [2, 1], "type": "CAR", "color": "BLUE_DARK"}]})"));
    GamePiece* left = L.Vehicle(0, 1);
    GamePiece* right = L.Vehicle(2, 1);
    left->SwapCell(L.Cell(2, 1));
    right->SwapCell(L.Cell(0, 1));
    L.Step(60);
    EXPECT_EQ(left->_placedOn.Get(), L.Cell(2, 1));
    EXPECT_EQ(right->_placedOn.Get(), L.Cell(0, 1));
    EXPECT_EQ(Broken(L), "none");
}

TEST(BreakingCellsTest, ABoosterFlightBreaksOnlyTheCellItLeaves) {
    PlayedLevel L(Level(R"({"rows": ["EB", "BB"], "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED"}]})"));
    L.parts.player->SetTargetBooster(L.Vehicle(0, 1));
    L.Step(60);
    EXPECT_TRUE(L.Vehicle(0, 1)->onBase);
    EXPECT_EQ(Broken(L), "0,1");
}

}  // namespace
