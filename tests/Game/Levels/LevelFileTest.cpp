// A level file is the designers' contract: a good one reads into exactly the
// board it draws, and every broken one is refused with one message that says
// where (file and JSON path) and what belongs there.
#include <gtest/gtest.h>

#include <string>

#include "Game/Scripts/Levels/LevelFile.h"

namespace {

using Color = BlockColor;
using Type = VehicleType;

// One board that uses each cell character, a cell override, a link named from one side, a tunnel
// and a queue, so the parts are checked as they work together and not only alone.
TEST(LevelFileTest, ReadsTheBoardAsDrawn) {
    LevelFile L = LevelFile::Parse(R"({
        "name": "Level_012", "type": "Bonus", "unlockedBases": 4,
        "rows": ["EEE", ".#B", " .T"],
        "cells": [{"at": [1, 0], "exit": false}],
        "vehicles": [
            {"at": [0, 1], "type": "BUS", "color": "BLUE_DARK", "second": "YELLOW", "hidden": true},
            {"at": [2, 2], "type": "BIKE", "color": "BLACK", "link": [0, 1]}],
        "tunnels": [{"at": [2, 2], "vehicles": [{"type": "CAR", "color": "PINK"}, {"type": "PLANE", "color": "RED"}]}],
        "queues": [{"passengers": ["RED", "BLACK"], "length": 3}]
    })", "level.json");
    // The name in the file wins over the file's own name, level.json, which serves only when the
    // field is left out.
    EXPECT_EQ(L.name, "Level_012");
    EXPECT_EQ(L.type, LevelType::Bonus);
    EXPECT_EQ(L.unlockedBases, 4);
    // The gap in the last row still counts toward the width: the board is 3 by 3 although only 8
    // cells exist.
    EXPECT_EQ(L.columns, 3);
    EXPECT_EQ(L.rowCount, 3);
    // Row order, left to right, the gap left out.
    std::string kinds;
    // Writes each cell as one character, so a wrong flag, a wrong order or an extra cell shows in
    // a single comparison. The second character is '.' although the row says E, because the
    // override switched that exit off.
    for (const auto& c : L.cells)
        kinds += c.exit ? 'E' : c.obstacle ? '#' : c.breaking ? 'B' : c.tunnel ? 'T' : '.';
    EXPECT_EQ(kinds, "E.E.#B.T");
    // Index 6 and not 7: the gap at column 0 of the last row takes no place in the list, so a
    // cell's index cannot be worked out as row * columns + column.
    EXPECT_EQ(L.cells[6].at, (LevelFile::At{1, 2}));
    // Columns run along x and rows toward negative z, so [2, 1] lies at x = 2, z = -1 and the
    // first row is the farthest up the z axis.
    EXPECT_EQ(LevelFile::LocalPosition({2, 1}), (Engine::Vector3{2, 0, -1}));

    // An ASSERT, because the lines below index the list and must not run when it is too short.
    ASSERT_EQ(L.vehicles.size(), 2u);
    EXPECT_EQ(L.vehicles[0].type, Type::BUS);
    EXPECT_EQ(L.vehicles[0].second, Color::YELLOW);
    EXPECT_TRUE(L.vehicles[0].hidden);
    // A vehicle with no second colour holds an empty optional, not some default colour that could
    // be taken for a real one.
    EXPECT_FALSE(L.vehicles[1].second.has_value());
    // One side named the link; both know it now.
    EXPECT_EQ(L.vehicles[0].link, (LevelFile::At{2, 2}));
    // This is the side the file wrote down. The line above checks the one filled in by the parser,
    // whose vehicle comes earlier in the list than the link that names it.
    EXPECT_EQ(L.vehicles[1].link, (LevelFile::At{0, 1}));
    ASSERT_EQ(L.tunnels.size(), 1u);
    // Tunnel vehicles keep the file's order. The bike standing on [2, 2] is needed too: a tunnel
    // with nobody on its mouth is refused.
    EXPECT_EQ(L.tunnels[0].vehicles[1].type, Type::PLANE);
    // Front of the queue first, as written; turning the order round would change which passenger
    // is the first to board.
    EXPECT_EQ(L.queues[0].passengers, (std::vector<Color>{Color::RED, Color::BLACK}));
    EXPECT_EQ(L.queues[0].length, 3);
}

// The smallest board accepted is a single exit cell, since a board without an exit is refused;
// everything else here comes from the defaults.
TEST(LevelFileTest, LeavesOutOptionalFieldsAtTheirDefaults) {
    LevelFile L = LevelFile::Parse(R"({"rows": ["E"]})", "dir/Level_003.json");
    // Taken from the path with the folder and the extension removed, so dir/Level_003.json becomes
    // Level_003.
    EXPECT_EQ(L.name, "Level_003");
    EXPECT_EQ(L.type, LevelType::Common);
    EXPECT_EQ(L.moves, -1);  // no budget unless the file gives one
    EXPECT_FALSE(L.movesEnabled);  // and then no counter
    // Giving a budget is enough to turn the counter on; the file does not have to set movesEnabled
    // as well.
    EXPECT_TRUE(LevelFile::Parse(R"({"rows": ["E"], "moves": 8})", "x.json").movesEnabled);
    EXPECT_EQ(L.unlockedBases, 5);
    EXPECT_TRUE(L.vehicles.empty());
}

// One row of the table below. The pointers refer to string literals, which live as long as the
// program, so rows can be copied freely.
struct BadFile {
    // Goes into the failure text. The generated tests are told apart by their position in the
    // table, which shifts when a row is inserted, so this is what identifies the case.
    const char* what;
    const char* json;
    // The whole message, not a part of it: file name, JSON path, what belongs there and, where it
    // helps, what was found. Rewording a message in the parser, or adding a field, colour or model
    // to one of its lists, means changing the rows that quote it.
    const char* message;
};

// Has no state of its own; it exists to give the table a suite to attach to.
class BadLevelFileTest : public ::testing::TestWithParam<BadFile> {};

// Runs once for each row of the table, so one wrong message does not hide the others.
TEST_P(BadLevelFileTest, IsRefusedWithItsMessage) {
    const BadFile& b = GetParam();
    // Only ContentError is caught. An exception of another type leaves the body and GoogleTest
    // reports it as a failure, so a file refused by the wrong kind of error does not pass.
    try {
        // This name has to match the start of each expected message.
        LevelFile::Parse(b.json, "bad.json");
        // Reached only when Parse returned without throwing; otherwise a file that was wrongly
        // accepted would pass in silence.
        ADD_FAILURE() << b.what << ": was accepted";
    } catch (const ContentError& e) {
        // The std::string makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(e.what()), b.message) << b.what;
    }
}

// A macro because the compiler joins neighbouring literals, which a function's result could not
// take part in. V("[1, 0]") gives a red car at [1, 0], and the raw literals around it supply the
// rest: the row opens the vehicles list with [ and closes it with ]}. The argument must itself be
// a string literal.
#define V(at) "{\"at\": " at ", \"type\": \"CAR\", \"color\": \"RED\"}"

// Each row should hold a single fault, so that its message does not depend on which check runs
// first. The sizes near 2^32 are chosen for what narrowing to 32 bits would do: 4294967297 becomes
// 1, a valid queue length, and 4294967296 becomes 0, a valid number of bases, so the range has to
// be checked on the full value. Positions count in two ways: JSON errors give line and column from
// 1, so the } in the first row is column 16, while board columns start at 0, so the x in ".x" is
// at column 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLevelFileTest,
    ::testing::Values(
        BadFile{"malformed JSON", "{\"rows\": [\"E\"],\n  \"vehicles\": [}",
                "bad.json: $: expected valid JSON, the text breaks off at line 2, column 16"},
        BadFile{"not an object", "[1]", "bad.json: $: expected an object, got [1]"},
        BadFile{"unknown field", R"({"rows": ["E"], "vehicels": []})",
                "bad.json: $.vehicels: expected one of the fields name, type, moves, movesEnabled, movesUnlimited, "
                "unlockedBases, goals, totalGoals, totalGoalScore, rows, cells, vehicles, tunnels, queues, camera, "
                "tutorial"},
        BadFile{"unknown colour", R"({"rows": ["E."], "vehicles": [{"at": [1, 0], "type": "CAR", "color": "MAGENTA"}]})",
                "bad.json: $.vehicles[0].color: expected a colour name (WHITE, YELLOW, YELLOW_ORANGE, ORANGE, "
                "ORANGE_RED, RED, PINK, PURPLE_LIGHT, PURPLE_DARK, BLUE_DARK, BLUE_LIGHT, GREEN_DARK, GREEN_LIGHT, "
                "BLACK), got \"MAGENTA\""},
        BadFile{"unknown second colour",
                R"({"rows": ["E."], "vehicles": [{"at": [1, 0], "type": "CAR", "color": "RED", "second": 3}]})",
                "bad.json: $.vehicles[0].second: expected a colour name (WHITE, YELLOW, YELLOW_ORANGE, ORANGE, "
                "ORANGE_RED, RED, PINK, PURPLE_LIGHT, PURPLE_DARK, BLUE_DARK, BLUE_LIGHT, GREEN_DARK, GREEN_LIGHT, "
                "BLACK), got 3"},
        BadFile{"unknown model", R"({"rows": ["E."], "vehicles": [{"at": [1, 0], "type": "TRAIN", "color": "RED"}]})",
                "bad.json: $.vehicles[0].type: expected a vehicle model (PLANE, CAR, HELICOPTER, BIKE, BUS), got "
                "\"TRAIN\""},
        BadFile{"unknown level type", R"({"type": "Hard", "rows": ["E"]})",
                "bad.json: $.type: expected a level type (None, Tutorial, Common, Bonus, Boss), got \"Hard\""},
        BadFile{"unknown cell character", R"({"rows": ["EE", ".x"]})",
                "bad.json: $.rows[1]: expected only the cell characters . E # B T and space, got 'x' at column 1"},
        BadFile{"vehicle on an obstacle", R"({"rows": ["E#"], "vehicles": [)" V("[1, 0]") "]}",
                "bad.json: $.vehicles[0].at: expected a cell that is no obstacle, got the obstacle at [1, 0]"},
        BadFile{"vehicle on a gap", R"({"rows": ["E ."], "vehicles": [)" V("[1, 0]") "]}",
                "bad.json: $.vehicles[0].at: expected a cell of the board, got [1, 0], where the board has none"},
        BadFile{"vehicle off the board", R"({"rows": ["E"], "vehicles": [)" V("[0, 3]") "]}",
                "bad.json: $.vehicles[0].at: expected a cell of the board, got [0, 3], where the board has none"},
        BadFile{"two vehicles on one cell", R"({"rows": ["E."], "vehicles": [)" V("[1, 0]") "," V("[1, 0]") "]}",
                "bad.json: $.vehicles[1].at: expected a free cell, but $.vehicles[0] already stands at [1, 0]"},
        BadFile{"link to an empty cell",
                R"({"rows": ["E.."], "vehicles": [{"at": [1, 0], "type": "CAR", "color": "RED", "link": [2, 0]}]})",
                "bad.json: $.vehicles[0].link: expected the cell of another vehicle, got [2, 0], where none stands"},
        BadFile{"link to itself",
                R"({"rows": ["E."], "vehicles": [{"at": [1, 0], "type": "CAR", "color": "RED", "link": [1, 0]}]})",
                "bad.json: $.vehicles[0].link: expected the cell of another vehicle, got the vehicle's own cell [1, 0]"},
        BadFile{"conflicting links",
                R"({"rows": ["E..."], "vehicles": [
                    {"at": [1, 0], "type": "CAR", "color": "RED", "link": [2, 0]},
                    {"at": [2, 0], "type": "CAR", "color": "RED"},
                    {"at": [3, 0], "type": "CAR", "color": "RED", "link": [2, 0]}]})",
                "bad.json: $.vehicles[2].link: expected a vehicle not linked to another one, but the link to [2, 0] "
                "conflicts with an earlier link"},
        BadFile{"tunnel vehicles on a cell that is no tunnel",
                R"({"rows": ["E."], "tunnels": [{"at": [1, 0], "vehicles": [{"type": "CAR", "color": "RED"}]}]})",
                "bad.json: $.tunnels[0].at: expected a tunnel cell (T), got [1, 0], which is no tunnel"},
        BadFile{"tunnel with nobody on its mouth",
                R"({"rows": ["ET"], "tunnels": [{"at": [1, 0], "vehicles": [{"type": "CAR", "color": "RED"}]}]})",
                "bad.json: $.tunnels[0].at: expected a vehicle standing on the tunnel mouth [1, 0]: the tunnel's "
                "vehicles come out only when it leaves"},
        BadFile{"empty board", R"({"rows": ["   ", ""]})", "bad.json: $.rows: expected a board with at least one cell"},
        BadFile{"no rows", R"({"name": "x"})", "bad.json: $.rows: expected the board as a list of texts, one a row"},
        BadFile{"no exit cell", R"({"rows": ["...", ".#."]})",
                "bad.json: $.rows: expected at least one exit cell (E): without one no vehicle can ever leave"},
        BadFile{"exit switched off by an override", R"({"rows": ["E."], "cells": [{"at": [0, 0], "exit": false}]})",
                "bad.json: $.rows: expected at least one exit cell (E): without one no vehicle can ever leave"},
        BadFile{"queue without passengers list", R"({"rows": ["E"], "queues": [{"length": 3}]})",
                "bad.json: $.queues[0].passengers: expected a list of colour names, front first"},
        BadFile{"queue passenger of no colour", R"({"rows": ["E"], "queues": [{"passengers": ["RED", "red"]}]})",
                "bad.json: $.queues[0].passengers[1]: expected a colour name (WHITE, YELLOW, YELLOW_ORANGE, ORANGE, "
                "ORANGE_RED, RED, PINK, PURPLE_LIGHT, PURPLE_DARK, BLUE_DARK, BLUE_LIGHT, GREEN_DARK, GREEN_LIGHT, "
                "BLACK), got \"red\""},
        BadFile{"cell given as text", R"({"rows": ["E."], "vehicles": [{"at": "1,0", "type": "CAR", "color": "RED"}]})",
                "bad.json: $.vehicles[0].at: expected a cell [column, row] of two whole numbers, got \"1,0\""},
        BadFile{"NUL in a row", R"({"rows": ["E\u0000"]})",
                "bad.json: $.rows[0]: expected only the cell characters . E # B T and space, got the character U+0000 "
                "at column 1"},
        BadFile{"letter beyond ASCII in a row", "{\"rows\": [\"E\xc3\xa9\"]}",
                "bad.json: $.rows[0]: expected only the cell characters . E # B T and space, got the character U+00E9 "
                "at column 1"},
        BadFile{"byte that is no UTF-8 in a row", "{\"rows\": [\"E\xff\"]}",
                "bad.json: $: expected valid JSON, the text breaks off at line 1, column 13"},
        BadFile{"row wider than the largest board", R"({"rows": [")" "E................................................................" R"("]})",
                "bad.json: $.rows[0]: expected at most 64 columns, got 65"},
        BadFile{"cell coordinate of 2^32", R"({"rows": ["E."], "cells": [{"at": [4294967296, 1]}]})",
                "bad.json: $.cells[0].at: expected a cell [column, row] of two whole numbers, got [4294967296,1]"},
        BadFile{"queue length of 2^32 + 1", R"({"rows": ["E"], "queues": [{"passengers": ["RED"], "length": 4294967297}]})",
                "bad.json: $.queues[0].length: expected a whole number from 1 to 64, got 4294967297"},
        BadFile{"tray bases of 2^32", R"({"rows": ["E"], "unlockedBases": 4294967296})",
                "bad.json: $.unlockedBases: expected a whole number from 0 to 64, got 4294967296"},
        BadFile{"negative tray bases", R"({"rows": ["E"], "unlockedBases": -1})",
                "bad.json: $.unlockedBases: expected a whole number from 0 to 64, got -1"},
        BadFile{"number beyond a double", R"({"rows": ["E"], "moves": -1e999})",
                "bad.json: $.moves: expected a number within the range of a double"},
        BadFile{"spacing beyond a float", R"({"rows": ["E"], "queues": [{"passengers": ["RED"], "spacing": 1e300}]})",
                "bad.json: $.queues[0].spacing: expected a number from -10000 to 10000, got 1e+300"},
        BadFile{"negative tutorial delay",
                R"({"rows": ["E"], "tutorial": {"stages": [{"text": "Tap", "stageDelay": -2}]}})",
                "bad.json: $.tutorial.stages[0].stageDelay: expected a number from 0 to 60, got -2"},
        BadFile{"tutorial pointing at no cell",
                R"({"rows": ["E"], "tutorial": {"stages": [{"text": "Tap", "snapTo": {"cell": [4, 4]}}]}})",
                "bad.json: $.tutorial.stages[0].snapTo.cell: expected a cell of the board, got [4, 4], where the "
                "board has none"}));

}  // namespace
