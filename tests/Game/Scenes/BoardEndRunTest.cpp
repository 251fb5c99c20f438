// How levels end in the game as QA runs it (`commute --headless --level FILE
// --script S --dump-state -`): a board no tap can change shows its banner and
// is lost through the lose screen and the failure report; a moves budget
// costs one move a sending tap (a pair is one), takes no send once spent, and
// loses once the last move has played out without winning; the round restart button pressed between a
// win and its end screen leaves the win counted, and pressed before the win it
// starts the level again with no win reported; a win is saved before its end
// screen comes, so a game closed in between keeps it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

TEST(BoardEndRunTest, EachRunEndsAsItsLevelAndTapsSay) {
    struct Case {
        const char* level;
        const char* script;
        const char* uiState;
        bool ended;
        bool won;
        int movesLeft;
        std::vector<std::string> reports;
    } cases[] = {
        {"stuck_two_colour", "stuck_two_colour", "Lose", true, false, -1, {"level_started", "level_failed NoMovesLeft"}},
        {"budget", "budget_spent", "Lose", true, false, 0, {"level_started", "level_failed OutOfMoves"}},
        {"lose", "lose", "Lose", true, false, -1, {"level_started", "level_failed TrayFull"}},
        {"budget", "budget_left", "ActionPhase", false, false, 1, {"level_started"}},
        {"budget", "budget_fast", "Lose", true, false, 0, {"level_started", "level_failed OutOfMoves"}},
        {"budget_pair", "budget_pair", "Finish", true, true, 0, {"level_started", "level_completed"}},
        {"win", "restart_after_win", "Finish", true, true, -1, {"level_started", "level_completed"}},
        {"win", "quit_after_win", "ActionPhase", true, true, -1, {"level_started", "level_completed"}},
        {"win", "restart_before_win", "ActionPhase", false, false, -1, {"level_started", "level_started"}},
    };
    const fs::path dir = fs::temp_directory_path() / ("commute-board-end-" + std::to_string(::getpid()));
    const std::string fixtures = COMMUTE_FIXTURES_DIR;
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const auto r = TestSupport::RunCommute(dir, "--level " + fixtures + "/levels/" + c.level + ".json --script " +
                                                        fixtures + "/scripts/" + c.script + ".script --dump-state -");
        ASSERT_EQ(r.exit, 0) << c.script << ": " << r.err;
        const nlohmann::json dump = nlohmann::json::parse(r.out);
        EXPECT_EQ(dump.at("uiState"), c.uiState) << c.script;
        EXPECT_EQ(dump.at("level").at("ended").get<bool>(), c.ended) << c.script;
        EXPECT_EQ(dump.at("level").at("completeWithVictory").get<bool>(), c.won) << c.script;
        EXPECT_EQ(dump.at("level").at("movesLeft").get<int>(), c.movesLeft) << c.script;
        // A win moves the saved index on; nothing else does.
        EXPECT_EQ(dump.at("levelIndex").get<int>(), c.won ? 1 : 0) << c.script;
        std::vector<std::string> reports;
        // A failure report names why the level was lost.
        for (const auto& a : dump.at("analytics")) {
            const std::string text = a.at("text");
            reports.push_back(a.at("event").get<std::string>() + (text.empty() ? "" : " " + text));
        }
        EXPECT_EQ(reports, c.reports) << c.script;
    }
    fs::remove_all(dir);
}

}  // namespace
