// The desktop game from the command line, as a player at a keyboard or with
// a game controller plays it: `commute --headless --script S --dump-state -`.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kScripts = std::string(COMMUTE_FIXTURES_DIR) + "/scripts/";
const std::string kKeysLevel = std::string(COMMUTE_FIXTURES_DIR) + "/levels/keys.json";

struct Outcome {
    int exit = -1;
    nlohmann::json dump;
    std::string err;
};

struct Work {
    explicit Work(const std::string& name)
        : dir(fs::temp_directory_path() / ("commute-desktop-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Work() { fs::remove_all(dir); }
    Outcome Commute(const std::string& args) const {
        TestSupport::CommuteRun run = TestSupport::RunCommute(dir, args + " --dump-state -");
        Outcome r{run.exit, nlohmann::json::parse(run.out, nullptr, false), run.err};
        return r;
    }
    fs::path dir;
};

// Each run plays keys.json with one kind of device and nothing else.
TEST(DesktopPlayTest, AKeyboardOnlyAndAGamepadOnlyRunEachWinTheLevel) {
    for (const char* script : {"keyboard_win.script", "pad_win.script"}) {
        Work work(script);
        Outcome r = work.Commute("--level " + kKeysLevel + " --script " + kScripts + script);
        ASSERT_EQ(r.exit, 0) << script << "\n" << r.err;
        EXPECT_EQ(r.dump.at("level").at("completeWithVictory"), true) << script;
        EXPECT_EQ(r.dump.at("uiState"), "Finish") << script;
        // The highlight has moved on to the win screen's button.
        EXPECT_EQ(r.dump.at("desktop").at("highlight").at("target"), "ContinueButton") << script;
    }
}

TEST(DesktopPlayTest, TheHighlightShowsWithAKeyAndGoesWithTheMouse) {
    Work work("mouse");
    Outcome shown = work.Commute("--level " + kKeysLevel + " --script " + kScripts + "highlight_then_mouse.script --frames 52");
    ASSERT_EQ(shown.exit, 0) << shown.err;
    const nlohmann::json& h = shown.dump.at("desktop").at("highlight");
    EXPECT_EQ(h.at("shown"), true);
    EXPECT_EQ(h.at("target"), "Vehicle CAR BLUE_DARK");
    EXPECT_GT(h.at("rect").at(2).get<float>(), 10);

    Outcome gone = work.Commute("--level " + kKeysLevel + " --script " + kScripts + "highlight_then_mouse.script");
    ASSERT_EQ(gone.exit, 0) << gone.err;
    EXPECT_EQ(gone.dump.at("desktop").at("highlight").at("shown"), false);
}

TEST(DesktopPlayTest, EscapeClosesTheTopmostWindowThenAsksWhetherToQuit) {
    Work work("escape");
    Outcome r = work.Commute("--start-level 3 --script " + kScripts + "escape_start.script");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.dump.at("uiState"), "Start");
    // Settings opened, closed by Escape; the last Escape asks again.
    EXPECT_EQ(r.dump.at("settings").at("open"), false);
    EXPECT_EQ(r.dump.at("desktop").at("quitPrompt"), true);

    // Without the last Escape the question was closed by the one before.
    Outcome closed = work.Commute("--start-level 3 --script " + kScripts + "escape_start.script --frames 160");
    ASSERT_EQ(closed.exit, 0) << closed.err;
    EXPECT_EQ(closed.dump.at("desktop").at("quitPrompt"), false);
}

TEST(DesktopPlayTest, EscapeClosesTheCheatMenuBeforeTheWindowUnderIt) {
    Work work("cheats");
    Outcome r = work.Commute("--dev --start-level 3 --script " + kScripts + "escape_cheats.script");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.dump.at("cheats").at("open"), false);
    EXPECT_EQ(r.dump.at("settings").at("open"), true);
}

TEST(DesktopPlayTest, QuitEndsTheRunAtOnceWithExitZero) {
    Work work("quit");
    Outcome r = work.Commute("--start-level 3 --script " + kScripts + "quit.script");
    ASSERT_EQ(r.exit, 0) << r.err;
    // The script's last wait of five seconds is never reached.
    EXPECT_LT(r.dump.at("frames").get<int>(), 200);
}

TEST(DesktopPlayTest, FullScreenIsSavedAndKeptForTheNextLaunch) {
    Work work("fullscreen");
    Outcome first = work.Commute("--level " + kKeysLevel + " --script " + kScripts + "fullscreen.script");
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(first.dump.at("desktop").at("fullscreen"), true);
    Outcome again = work.Commute("--level " + kKeysLevel + " --frames 2");
    EXPECT_EQ(again.dump.at("desktop").at("fullscreen"), true);
    Outcome back = work.Commute("--level " + kKeysLevel + " --script " + kScripts + "fullscreen.script");
    EXPECT_EQ(back.dump.at("desktop").at("fullscreen"), false);
}

TEST(DesktopPlayTest, TheVibrationRowSaysSoWhenNothingCanRumble) {
    Work work("rumble");
    // Headless there is no game controller. The switch still saves.
    Outcome r = work.Commute("--start-level 3 --script " + kScripts + "escape_start.script --frames 160");
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.dump.at("settings").at("vibrationNote"), "Needs a gamepad that can rumble");
}

}  // namespace
