// The settings window in the running game: a switch flipped there is saved
// in the save folder, comes back on the next launch, and the colour symbols
// on the board follow it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kScripts = std::string(COMMUTE_FIXTURES_DIR) + "/scripts/";

struct SettingsRun : ::testing::Test {
    SettingsRun() : dir(fs::temp_directory_path() / ("commute-settings-run-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SettingsRun() override { fs::remove_all(dir); }
    // The dump's "settings" section after the run.
    nlohmann::json Settings(const std::string& args) const {
        TestSupport::CommuteRun run = TestSupport::RunCommute(dir, args + " --dump-state -");
        EXPECT_EQ(run.exit, 0) << run.err;
        nlohmann::json dump = nlohmann::json::parse(run.out, nullptr, false);
        return dump.is_object() ? dump.value("settings", nlohmann::json()) : nlohmann::json();
    }
    fs::path dir;
};

}  // namespace

TEST_F(SettingsRun, TheColourBlindSwitchIsSavedComesBackOnTheNextLaunchAndDrawsTheSymbols) {
    // Past the tutorials, so the start screen and its gear show.
    nlohmann::json first = Settings("--start-level 3 --script " + kScripts + "colorblind_on.script");
    EXPECT_EQ(first.value("colorBlind", false), true);
    EXPECT_EQ(first.value("open", true), false);
    EXPECT_EQ(first.value("sound", false), true);
    EXPECT_EQ(first.value("haptic", false), true);
    EXPECT_GT(first.value("symbols", 0), 0);

    nlohmann::json second = Settings("--script " + kScripts + "play.script");
    EXPECT_EQ(second.value("colorBlind", false), true);
    EXPECT_GT(second.value("symbols", 0), 0);

    nlohmann::json third = Settings("--script " + kScripts + "colorblind_off_in_play.script");
    EXPECT_EQ(third.value("open", false), true);
    EXPECT_EQ(third.value("colorBlind", true), false);
    EXPECT_EQ(third.value("symbols", -1), 0);
}

TEST_F(SettingsRun, AFreshSaveStartsWithoutSymbols) {
    nlohmann::json fresh = Settings("--start-level 3 --script " + kScripts + "play.script");
    EXPECT_EQ(fresh.value("colorBlind", true), false);
    EXPECT_EQ(fresh.value("symbols", -1), 0);
}
