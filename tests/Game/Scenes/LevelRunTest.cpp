// The game as QA runs it: `commute --headless --level FILE --script S
// --dump-state -`, the board read back from the dump; and broken level files
// refused before the run starts, with one message and exit code 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

using RunResult = TestSupport::CommuteRun;

RunResult Commute(const std::string& args) {
    const fs::path dir = fs::temp_directory_path() / ("commute-level-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    RunResult r = TestSupport::RunCommute(dir, args);
    fs::remove_all(dir);
    return r;
}

const std::string kFixtures = COMMUTE_FIXTURES_DIR;

// "COLOR removed" for every vehicle of the dump, in its order.
std::vector<std::string> Vehicles(const nlohmann::json& dump) {
    std::vector<std::string> out;
    for (const auto& v : dump.at("board").at("vehicles")) {
        std::string line = v.at("color").get<std::string>() + (v.at("removed").get<bool>() ? " sent" : " stays");
        if (v.contains("tunnel")) line += " in tunnel";
        out.push_back(line);
    }
    return out;
}

TEST(LevelRunTest, AScriptOfCellTapsSendsTheVehiclesWithAWayOut) {
    struct Case {
        const char* level;
        const char* script;
        std::vector<std::string> vehicles;
    } cases[] = {
        {"sends.json", "sends.script",
         {"ORANGE stays", "RED sent", "BLUE_DARK sent", "YELLOW stays", "GREEN_LIGHT stays", "PINK stays"}},
        {"tunnel.json", "tunnel.script",
         {"RED sent", "BLUE_LIGHT sent", "ORANGE sent", "BLACK stays"}},
        {"keys.json", "covered_taps.script", {"RED stays", "BLUE_DARK stays", "GREEN_DARK sent"}},
    };
    for (const Case& c : cases) {
        RunResult r = Commute("--level " + kFixtures + "/levels/" + c.level + " --script " + kFixtures + "/scripts/" +
                        c.script + " --dump-state -");
        ASSERT_EQ(r.exit, 0) << c.level << ": " << r.err;
        nlohmann::json dump = nlohmann::json::parse(r.out);
        EXPECT_EQ(Vehicles(dump), c.vehicles) << c.level;
    }
}

TEST(LevelRunTest, AVehicleOutOfATunnelIsOutlinedOnceItsWayIsClear) {
    RunResult r = Commute("--level " + kFixtures + "/levels/tunnel_outline.json --script " + kFixtures +
                          "/scripts/tunnel_outline.script --dump-state -");
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto vehicles = nlohmann::json::parse(r.out).at("board").at("vehicles");
    const auto& orange = vehicles.at(2);
    ASSERT_EQ(orange.at("color"), "ORANGE");
    EXPECT_EQ(orange.at("cell"), nlohmann::json::array({0, 1}));
    EXPECT_FALSE(orange.at("removed").get<bool>());
    EXPECT_TRUE(orange.at("outline").get<bool>());
}

TEST(LevelRunTest, TheDumpShowsEachVehiclesCellModelColoursAndOutline) {
    RunResult r = Commute("--level " + kFixtures + "/levels/sends.json --script " + kFixtures +
                    "/scripts/sends.script --dump-state -");
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto vehicles = nlohmann::json::parse(r.out).at("board").at("vehicles");
    const auto& blue = vehicles.at(2);
    EXPECT_EQ(blue.at("cell"), nlohmann::json::array({1, 2}));
    EXPECT_EQ(blue.at("type"), "CAR");
    EXPECT_EQ(blue.at("second"), "YELLOW");
    const auto& bus = vehicles.at(4);
    EXPECT_EQ(bus.at("type"), "BUS");
    EXPECT_TRUE(bus.at("hidden").get<bool>());
    // Its way out opened when the blue car left.
    EXPECT_TRUE(bus.at("outline").get<bool>());
    EXPECT_FALSE(vehicles.at(5).at("outline").get<bool>());
    EXPECT_TRUE(vehicles.at(5).at("second").is_null());
}

// Played to the end by taps alone: vehicles drive into the tray, passengers
// board, full vehicles leave; the dump shows the outcome, the bases and the queues.
TEST(LevelRunTest, ScriptsOfCellTapsWinAndLoseLevels) {
    using nlohmann::json;
    struct Case {
        const char* level;
        bool won;
        json tray;    // the vehicle index on each base, locked ones as "locked"
        json queues;
        std::vector<std::string> vehicles;  // "COLOR contains/seated onBase|-"
    } cases[] = {
        // The last starting vehicle leaves while the green car from the tunnel still stands.
        {"win", true, json::array({nullptr, nullptr, nullptr, nullptr, "locked", "locked", "locked"}),
         json::array({json::array({"GREEN_DARK"}), json::array()}),
         {"BLUE_DARK 2/2 -", "RED 3/3 -", "GREEN_DARK 0/0 -"}},
        // Every open base parked, the fronts yellow and white match nothing.
        {"lose", false, json::array({0, 1, 2, 3, "locked", "locked", "locked"}),
         json::array({json::array({"YELLOW", "RED"}), json::array({"WHITE", "GREEN_DARK"})}),
         {"RED 1/1 onBase", "RED 0/0 onBase", "BLUE_DARK 0/0 onBase", "GREEN_DARK 0/0 onBase", "YELLOW 0/0 -"}},
    };
    for (const Case& c : cases) {
        RunResult r = Commute("--level " + kFixtures + "/levels/" + c.level + ".json --script " + kFixtures +
                              "/scripts/" + c.level + ".script --dump-state -");
        ASSERT_EQ(r.exit, 0) << c.level << ": " << r.err;
        const json dump = json::parse(r.out);
        EXPECT_TRUE(dump.at("level").at("ended").get<bool>()) << c.level;
        EXPECT_EQ(dump.at("level").at("completeWithVictory").get<bool>(), c.won) << c.level;
        json tray = json::array();
        for (const auto& base : dump.at("tray")) tray.push_back(base.at("locked").get<bool>() ? json("locked") : base.at("vehicle"));
        EXPECT_EQ(tray, c.tray) << c.level;
        EXPECT_EQ(dump.at("queues"), c.queues) << c.level;
        std::vector<std::string> vehicles;
        for (const auto& v : dump.at("board").at("vehicles"))
            vehicles.push_back(v.at("color").get<std::string>() + " " + std::to_string(v.at("contains").get<int>()) + "/" +
                               std::to_string(v.at("seated").get<int>()) + (v.at("onBase").get<bool>() ? " onBase" : " -"));
        EXPECT_EQ(vehicles, c.vehicles) << c.level;
    }
}

// The solver and the game play by the same rules: the script the solver
// prints for a shipped level wins it in the game as it stands, with the
// bases of the saved index the script names.
class SolvedLevelRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SolvedLevelRun, ThePrintedTapsWinTheLevel) {
    const fs::path level = fs::path(COMMUTE_DEFAULT_ASSETS) / "Levels" / (std::string(GetParam()) + ".json");
    const fs::path dir = fs::temp_directory_path() / ("commute-solved-" + std::to_string(::getpid()) + GetParam());
    fs::create_directories(dir);
    const fs::path script = dir / "taps.script";
    const std::string solve = std::string(COMMUTE_BINARY_DIR) + "/commute-solve --print-taps " + level.string() + " >" +
                              script.string();
    ASSERT_EQ(std::system(solve.c_str()), 0);
    const std::string text = TestSupport::Slurp(script);
    const size_t at = text.find("--start-level ");
    ASSERT_NE(at, std::string::npos) << text;
    const int index = std::stoi(text.substr(at + 14));
    RunResult r = Commute("--level " + level.string() + " --start-level " + std::to_string(index) + " --script " +
                          script.string() + " --dump-state -");
    fs::remove_all(dir);
    ASSERT_EQ(r.exit, 0) << r.err << "\n" << text;
    const auto played = nlohmann::json::parse(r.out).at("level");
    EXPECT_TRUE(played.at("ended").get<bool>() && played.at("completeWithVictory").get<bool>()) << text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolvedLevelRun,
                         // One of each kind from across the catalogue: the first level,
                         // a boss, a budget, goals, a bonus and the last boss.
                         ::testing::Values("Level_001", "Level_020", "Level_045", "Level_057", "Level_087",
                                           "Level_150"),
                         [](const auto& info) { return std::string(info.param); });

TEST(LevelRunTest, ATapOnNoCellStopsTheRunNamingTheLine) {
    RunResult r = Commute("--level " + kFixtures + "/levels/sends.json --script " + kFixtures + "/scripts/no-such-cell.script");
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("no-such-cell.script:1: tap-cell: no cell 0 9 on the board"), std::string::npos) << r.err;
}

TEST(LevelRunTest, BrokenLevelFilesAreRefusedWithOneMessageAndExitTwo) {
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"malformed.json", "$: expected valid JSON, the text breaks off at line 2, column 16"},
        {"unknown_colour.json", "$.vehicles[0].color: expected a colour name"},
        {"no_exit.json", "$.rows: expected at least one exit cell (E)"},
        {"two_on_one_cell.json", "$.vehicles[1].at: expected a free cell, but $.vehicles[0] already stands at [1, 0]"},
        {"tunnel_on_plain_cell.json", "$.tunnels[0].at: expected a tunnel cell (T), got [1, 0], which is no tunnel"},
        {"queue_without_passengers.json", "$.queues[0].passengers: expected a list of colour names, front first"},
        {"deep_nesting.json", "$.name[0][0][0]"},
        {"number_overflow.json", "$.queues[0].spacing: expected a number within the range of a double"},
        {"huge_board.json", "$.rows: expected at most 64 rows, got 900"},
        {"wrapped_cell.json", "$.vehicles[0].at: expected a cell [column, row] of two whole numbers, got [4294967296,0]"},
    };
    for (const Case& c : cases) {
        const std::string path = kFixtures + "/levels/bad/" + c.file;
        RunResult r = Commute("--level " + path + " --dump-state -");
        EXPECT_EQ(r.exit, 2) << c.file;
        EXPECT_EQ(r.err.rfind("commute: " + path + ": " + c.message, 0), 0u) << c.file << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.file;
        EXPECT_TRUE(r.out.empty()) << c.file;
    }
}

}  // namespace
