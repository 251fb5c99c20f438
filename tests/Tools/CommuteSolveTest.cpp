// commute-solve as designers and the suite run it: the summary line, the
// saved index and the bases it opens, the JSON figures, and the exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Scripts/Levels/LevelDifficulty.h"
#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

// The exit stays -1 when the tool does not end normally.
struct SolveRun {
    int exit = -1;
    std::string out, err;
};

// Runs commute-solve through the shell and returns its exit code and both streams. The directory
// is named by process id alone, so calls within one process must follow one another. Both files
// are read before it is removed.
SolveRun Solve(const std::string& args) {
    const fs::path dir = fs::temp_directory_path() / ("commute-solve-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string cmd = std::string(COMMUTE_BINARY_DIR) + "/commute-solve " + args + " >" + (dir / "out").string() +
                            " 2>" + (dir / "err").string();
    const int status = std::system(cmd.c_str());
    SolveRun r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = TestSupport::Slurp(dir / "out");
    r.err = TestSupport::Slurp(dir / "err");
    fs::remove_all(dir);
    return r;
}

const std::string kLevels = std::string(COMMUTE_DEFAULT_ASSETS) + "/Levels/";
const std::string kFixtures = std::string(COMMUTE_FIXTURES_DIR) + "/levels/";

TEST(CommuteSolveTest, ExitCodesAndSummaries) {
    // Each case looks for one fragment per stream, so a level appears twice when both its verdict
    // and its index are of interest. An empty fragment matches any output. The exit codes are 0
    // for solvable, 1 for proven unsolvable, 2 for bad arguments or a bad level file, and 3 for a
    // search that hit its state limit without a verdict. An explicit --bases wins over the number
    // the index would open: index 9 gives 6, but --bases 0 leaves no move beyond the first state.
    struct Case {
        std::string args;
        int exit;
        std::string out, err;
    } cases[] = {
        // The catalogue places Level_001 at index 3, where four bases are open.
        {kLevels + "Level_001.json", 0, "Level_001 solvable taps=9 ", ""},
        {kLevels + "Level_001.json", 0, " index=3 bases=4", ""},
        // A level the catalogue does not hold is judged at index 0.
        {kFixtures + "Level_07.json", 0, " index=0 bases=4", ""},
        {"--index 9 " + kFixtures + "Level_07.json", 0, "Level_07 solvable taps=12 ", ""},
        {"--index 9 " + kFixtures + "Level_07.json", 0, " index=9 bases=6", ""},
        {"--index 9 --bases 0 " + kFixtures + "Level_07.json", 1, "Level_07 UNSOLVABLE states=1 index=9 bases=0", ""},
        {"--max-states 3 " + kFixtures + "Level_08.json", 3, "Level_08 GAVE UP after 3 states (no verdict)", ""},
        {"--bases 65 " + kLevels + "Level_001.json", 2, "", "--bases needs a whole number from 0 to 64, got '65'"},
        {"--frobnicate " + kLevels + "Level_001.json", 2, "", "unknown option --frobnicate"},
        {kFixtures + "bad/malformed.json", 2, "", "malformed.json"},
        {"--help", 0, "usage: commute-solve", ""},
    };
    for (const auto& c : cases) {
        const SolveRun r = Solve(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\n" << r.err;
    }
}

// Checks how the figures relate to one another rather than their exact values, which could shift
// as the solver or the difficulty formula is tuned.
TEST(CommuteSolveTest, JsonGivesTheDesignerFigures) {
    // Two levels in one call come back in the order given, which the lookup by position at the end
    // relies on.
    const SolveRun r = Solve("--json --index 6 " + kFixtures + "Level_01.json " + kFixtures + "Level_04.json");
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    ASSERT_EQ(doc.at("levels").size(), 2u);
    for (const auto& level : doc.at("levels")) {
        EXPECT_TRUE(level.at("solvable").get<bool>());
        const size_t minTaps = level.at("minTaps").get<size_t>();
        EXPECT_EQ(level.at("taps").size(), minTaps);
        // A win in n taps passes through n + 1 states counting the start, so a search that found
        // it has seen more states than taps.
        EXPECT_GT(level.at("states").get<double>(), static_cast<double>(minTaps));
        EXPECT_GT(level.at("statesPerSecond").get<double>(), 0.0);
        // The opening taps are split into those that can still lead to a win and those that
        // cannot. A solvable level needs at least one of the first kind.
        const size_t first = level.at("winningFirstTaps").size() + level.at("losingFirstTaps").size();
        EXPECT_GE(first, 1u);
        EXPECT_GE(level.at("winningFirstTaps").size(), 1u);
        // Both rates are fractions from 0 to 1, not percentages.
        for (const char* share : {"deadEndRate", "randomWinRate"}) {
            EXPECT_GE(level.at(share).get<double>(), 0.0) << share;
            EXPECT_LE(level.at(share).get<double>(), 1.0) << share;
        }
        EXPECT_GE(level.at("meanBranching").get<double>(), 1.0);
        EXPECT_GT(level.at("difficulty").get<double>(), 0.0);
        // The score lies strictly between 0 and 100, so neither end is ever reported.
        EXPECT_LT(level.at("difficulty").get<double>(), 100.0);
        // The band is worked out again from the printed score, so the name in the JSON has to
        // agree with the shared table.
        const int band = LevelDifficulty::BandOf(level.at("difficulty").get<double>());
        EXPECT_EQ(level.at("band"), LevelDifficulty::Bands()[band].name);
    }
    // Level_04 takes ten taps at the fewest.
    EXPECT_EQ(doc.at("levels")[1].at("minTaps").get<int>(), 10);
}

}  // namespace
