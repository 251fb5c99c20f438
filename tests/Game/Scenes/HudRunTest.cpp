// The play screen's counters in the running game, read back from the state
// dump's "hud" section: a designer's level with a moves budget and goals,
// and the shipped catalogue's boss level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

// Plays the game with the dump sent to stdout and hands back its "hud" section. The tag and
// process id in the directory name keep parallel tests from deleting each other's files. The
// directory goes before the exit code is checked, so a failed run leaves nothing behind. A failed
// run is recorded here and comes back as a null value, which each caller must rule out before it
// looks anything up.
nlohmann::json HudAfter(const std::string& args, const std::string& tag) {
    const fs::path dir = fs::temp_directory_path() / ("commute-hud-run-" + tag + std::to_string(::getpid()));
    fs::create_directories(dir);
    const TestSupport::CommuteRun r = TestSupport::RunCommute(dir, args + " --dump-state -");
    fs::remove_all(dir);
    EXPECT_EQ(r.exit, 0) << r.err;
    return r.exit == 0 ? nlohmann::json::parse(r.out).at("hud") : nlohmann::json();
}

TEST(HudRunTest, ALevelWithMovesAndGoalsShowsItsTitleCounterAndRows) {
    const nlohmann::json hud =
        HudAfter("--level " + std::string(COMMUTE_FIXTURES_DIR) + "/levels/hud.json --frames 90", "level");
    ASSERT_TRUE(hud.is_object());
    // Arrays compare element by element, so this fixes the order as well as the set: one extra
    // counter on screen fails it.
    EXPECT_EQ(hud["visible"], nlohmann::json({"title", "moves", "goals"}));
    EXPECT_EQ(hud["title"]["text"], "Level 1");
    EXPECT_EQ(hud["moves"]["shown"], "12");
    EXPECT_EQ(hud["moves"]["warning"], false);
    EXPECT_EQ(hud["goals"]["rows"],
              nlohmann::json::parse(R"([{"type": "Type1", "done": 0, "needed": 6, "ticked": false},
                                        {"type": "Type2", "done": 0, "needed": 3, "ticked": false}])"));
}

TEST(HudRunTest, ALevelWithoutABudgetShowsNoMovesCounter) {
    const nlohmann::json hud =
        HudAfter("--level " + std::string(COMMUTE_FIXTURES_DIR) + "/levels/win.json --frames 90", "nobudget");
    ASSERT_TRUE(hud.is_object());
    // A hidden counter keeps its entry in the dump with "visible" false; it is the "visible" list
    // that drops it.
    EXPECT_EQ(hud["moves"]["visible"], false);
    EXPECT_EQ(hud["visible"], nlohmann::json({"title"}));
}

TEST(HudRunTest, AWonLevelShowsTheTrophyStripOnePointOn) {
    const nlohmann::json hud = HudAfter("--level " + std::string(COMMUTE_FIXTURES_DIR) +
                                            "/levels/win.json --start-level 6 --script " +
                                            std::string(COMMUTE_FIXTURES_DIR) + "/scripts/win.script",
                                        "trophy");
    ASSERT_TRUE(hud.is_object());
    EXPECT_EQ(hud["trophy"], nlohmann::json::parse(R"({"visible": true, "point": 2, "length": 5})"));
    // The strip stands alone in the list, so the title must be hidden by the time the script ends.
    EXPECT_EQ(hud["visible"], nlohmann::json({"trophy"}));
}

// Without --level the shipped catalogue is played. Indices 0 to 2 are the tutorials, so regular
// level n sits at n + 2, and the tenth at 12. Adding or removing a tutorial shifts this index.
TEST(HudRunTest, TheBossLevelOfTheCatalogueWearsTheBossTitleAndHidesAnUnusedBudget) {
    // Three tutorials, then the regular levels: the tenth one, index 12, is the boss.
    const nlohmann::json hud =
        HudAfter("--start-level 12 --script " + std::string(COMMUTE_FIXTURES_DIR) + "/scripts/play.script", "boss");
    ASSERT_TRUE(hud.is_object());
    EXPECT_EQ(hud["title"]["kind"], "Boss");
    EXPECT_EQ(hud["title"]["text"], "Boss Level");
    EXPECT_EQ(hud["moves"]["visible"], false);
    EXPECT_EQ(hud["visible"], nlohmann::json({"title"}));
}

}  // namespace
