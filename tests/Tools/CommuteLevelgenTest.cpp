// commute-levelgen as designers run it: exit codes and messages, and a
// generated level played in the real game with the solver's taps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

// An exit of -1 means the tool did not end normally, for instance because a signal stopped it.
struct ToolRun {
    int exit = -1;
    std::string out, err;
};

// Runs a built tool through the shell with both streams sent to files in the work directory, then
// reads them back. The files are overwritten by each run. The arguments are pasted in as they are,
// so the shell splits them at spaces.
ToolRun RunTool(const fs::path& work, const std::string& tool, const std::string& args) {
    const std::string cmd = std::string(COMMUTE_BINARY_DIR) + "/" + tool + " " + args + " >" + (work / "out").string() +
                            " 2>" + (work / "err").string();
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TestSupport::Slurp(work / "out"),
            TestSupport::Slurp(work / "err")};
}

class CommuteLevelgenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name together keep tests that run at the same time out of each
        // other's files.
        work_ = fs::temp_directory_path() /
                ("commute-levelgen-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a directory left by an earlier run may still be there.
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path work_;
    const std::string recipes_ = std::string(COMMUTE_FIXTURES_DIR) + "/recipes/";
};

TEST_F(CommuteLevelgenTest, ExitCodesAndMessages) {
    {
        // Each temporary stream is closed at the end of its statement, so the files are complete
        // before the tool reads them. This board has 40 columns, over the limit of 16.
        std::ofstream(work_ / "bad.json") << R"({"board": {"columns": 40, "rows": 4}})";
        // A valid recipe that cannot be met: two cars on a 3 by 3 board never need 50 taps. It
        // separates a failed search, exit 1, from a bad recipe, exit 2.
        std::ofstream(work_ / "never.json")
            << R"({"board": {"columns": 3, "rows": 3}, "vehicles": {"CAR": 2}, "colors": 1, "band": {"minTaps": [50, 60]}})";
    }
    const std::string bad = (work_ / "bad.json").string(), never = (work_ / "never.json").string();
    const std::string streets = recipes_ + "side-streets.json";
    // The out and err texts are fragments to look for, and an empty one matches any output.
    // Without --out the level goes to standard output and the try line to standard error; with
    // --out the try line moves to standard output. Exit 3 is kept for a result that cannot be
    // written, forced here by naming a directory as the output file.
    struct Case {
        std::string args;
        int exit;
        std::string out, err;
    } cases[] = {
        {"--recipe " + streets + " --seed 1", 0, "\"rows\": [", "try "},
        {"--recipe " + streets + " --seed 1 --out " + (work_ / "a.json").string(), 0, "a.json: try ", ""},
        {"--recipe " + bad + " --seed 1", 2, "", bad + ": $.board.columns: expected a whole number from 2 to 16"},
        {"--recipe " + (work_ / "missing.json").string() + " --seed 1", 2, "", "missing.json: $: expected a readable recipe file"},
        {"--recipe " + never + " --seed 1 --tries 5", 1, "", never + ": no candidate fits the band after 5 tries"},
        {"--recipe " + streets, 2, "", "--recipe and --seed are both needed"},
        {"--recipe " + streets + " --seed 1 --tries 0", 2, "", "--tries needs a whole number from 1 to 10000, got '0'"},
        {"--recipe " + streets + " --seed -3", 2, "", "--seed needs a whole number from 0 to 18446744073709551615"},
        {"--recipe " + streets + " --seed 1 --max-states 10", 2, "", "--max-states needs a whole number from 1000 to 4000000"},
        {"--recipe " + streets + " --seed 1 --out " + work_.string(), 3, "", "could not be written"},
        {"--frobnicate", 2, "", "unknown option --frobnicate"},
        {"--help", 0, "usage: commute-levelgen", ""},
    };
    for (const auto& c : cases) {
        const ToolRun r = RunTool(work_, "commute-levelgen", c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << "\n" << r.err;
    }
}

// The whole path a designer takes: generate, let the solver print its taps,
// and play them in the game at the saved index the recipe is meant for.
TEST_F(CommuteLevelgenTest, AGeneratedLevelIsWonInTheGameWithTheSolversTaps) {
    const fs::path level = work_ / "level.json", script = work_ / "win.script", dump = work_ / "dump.json";
    // The fixed seed makes the generated level the same on each run.
    ToolRun r = RunTool(work_, "commute-levelgen", "--recipe " + recipes_ + "rush-hour-mix.json --seed 5 --out " + level.string());
    ASSERT_EQ(r.exit, 0) << r.err;
    // The solver and the game below are both given index 9, so the test stops here if the recipe
    // is meant for another one. The index decides how many bases are open, and taps solved for one
    // number need not win with another.
    ASSERT_NE(r.out.find("index=9"), std::string::npos) << r.out;
    r = RunTool(work_, "commute-solve", "--print-taps --index 9 " + level.string());
    ASSERT_EQ(r.exit, 0) << r.out << r.err;
    // The solver's standard output is the script itself, passed on unchanged. The temporary stream
    // closes here, before the game opens the file.
    std::ofstream(script) << r.out;
    fs::create_directories(work_ / "game");
    // The game gets a directory of its own, so its output files do not mix with those of the
    // tools.
    const auto game = TestSupport::RunCommute(work_ / "game", "--level " + level.string() + " --start-level 9 --script " +
                                                                  script.string() + " --dump-state " + dump.string());
    ASSERT_EQ(game.exit, 0) << game.err;
    const auto state = nlohmann::json::parse(TestSupport::Slurp(dump));
    EXPECT_EQ(state.at("level").at("name"), "Rush Hour Mix");
    // Ended alone would also be true of a lost level, so victory is checked separately, with the
    // whole state printed if it fails.
    EXPECT_TRUE(state.at("level").at("ended").get<bool>());
    EXPECT_TRUE(state.at("level").at("completeWithVictory").get<bool>()) << state.dump(2);
}

}  // namespace
