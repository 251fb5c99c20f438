/*
 * Checks how a text script is parsed into steps and how those steps then play out over frames. The
 * parsing tests compare steps and whole error messages. The playing tests hook the runner's
 * Advance into the frame loop's input phase, step frames, and compare the frame numbers that a
 * "mark" command notes down. Commands live in a registry shared by all runners, and the frame
 * clock is shared too, so what a test registers or advances has to be undone before the next one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Time/Time.h"
#include "Game/App/ScriptRunner.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using Commute::ScriptCommand;
using Commute::ScriptContext;
using Commute::ScriptRunner;

namespace {

// Gives each test a clock at zero, the "mark" command and a frame loop to play scripts in.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        // Notes the frame its turn comes in, so the script's timing shows.
        ScriptRunner::RegisterCommand("mark", {"", 0, nullptr, [this](const ScriptCommand::Arguments&, ScriptContext&) {
                                                   // An empty string means the line was carried out;
                                                   // other text would fail the run with that text as
                                                   // its reason.
                                                   marks.push_back(Engine::Time::frameCount());
                                                   return std::string();
                                               }});
    }
    // The "mark" command captures this fixture, so it must not outlive it. "tap-cell" goes too,
    // because the test of bad lines expects that command to be unavailable.
    void TearDown() override {
        ScriptRunner::UnregisterCommand("mark");
        ScriptRunner::UnregisterCommand("tap-cell");
        Engine::Time::Reset();
    }
    // Runs frames at the headless step until the script has finished (or
    // failed), the script playing in the input phase as in a scripted run.
    int RunToEnd(ScriptRunner& runner, int cap = 1000) {
        // Returns the frame count at which the script was seen to end, or -1 when it is still
        // going after `cap` frames. The check follows the step, so the frame that ends the script
        // is counted.
        PlayInInputPhase(runner);
        for (int f = 0; f < cap; ++f) {
            frames.Step();
            if (runner.finished() || runner.failed()) return Engine::Time::frameCount();
        }
        return -1;
    }
    void PlayInInputPhase(ScriptRunner& runner) {
        // The loop keeps a reference to the runner after this returns, so the runner must live for
        // as long as frames are stepped.
        frames.loop.SetInputFeed([&runner] { runner.Advance(); });
    }
    TestSupport::SceneFixture frames;
    std::vector<int> marks;
};

TEST_F(ScriptRunnerTest, ReadsCommandsWithTheirLinesSkippingCommentsAndBlanks) {
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("# a level run\n"
                             "\n"
                             "wait 0.5\n"
                             "  tap\t270 480   # the red car\r\n"
                             "frames 12\n"
                             "press 1.5 -2\n"
                             "release 1e2 3\n"
                             "key A",
                             "run.script", error))
        << error;
    struct Expect {
        int line;
        std::string name;
        ScriptCommand::Arguments args;
    };
    const std::vector<Expect> expected{{3, "wait", {"0.5"}},          {4, "tap", {"270", "480"}},
                                       {5, "frames", {"12"}},         {6, "press", {"1.5", "-2"}},
                                       {7, "release", {"1e2", "3"}}, {8, "key", {"A"}}};
    // Fatal, because the loop below indexes steps() by the expected count.
    ASSERT_EQ(runner.steps().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runner.steps()[i].line, expected[i].line);
        EXPECT_EQ(runner.steps()[i].name, expected[i].name);
        EXPECT_EQ(runner.steps()[i].args, expected[i].args);
    }
}

TEST_F(ScriptRunnerTest, QuotesHoldWordsWithSpacesAndACommandMayTakeARangeOfWords) {
    // The 1 is the fewest arguments and the trailing 2 the most; without that last field a command
    // takes exactly the first number. Both functions may be null here because the script is parsed
    // but not played.
    ScriptRunner::RegisterCommand("press-cheat", {"CAPTION [VALUE]", 1, nullptr, nullptr, 2});
    // TearDown does not know this command, so a destructor removes it, even when an ASSERT leaves
    // the test early.
    struct Undo {
        ~Undo() { ScriptRunner::UnregisterCommand("press-cheat"); }
    } undo;
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("press-cheat \"Switch Cheat Hand V2\" on\npress-cheat \"+1000$\"\npress-cheat Launch 5", "q.script",
                             error))
        << error;
    ASSERT_EQ(runner.steps().size(), 3u);
    EXPECT_EQ(runner.steps()[0].args, (ScriptCommand::Arguments{"Switch Cheat Hand V2", "on"}));
    EXPECT_EQ(runner.steps()[1].args, (ScriptCommand::Arguments{"+1000$"}));
    EXPECT_EQ(runner.steps()[2].args, (ScriptCommand::Arguments{"Launch", "5"}));
    for (auto [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"press-cheat", "q.script:1: 'press-cheat' takes 1 or 2 arguments (CAPTION [VALUE]), got 0"},
             {"press-cheat a b c", "q.script:1: 'press-cheat' takes 1 or 2 arguments (CAPTION [VALUE]), got 3"},
             {"wait 1\npress-cheat \"Launch 5", "q.script:2: a quote is not closed"}}) {
        EXPECT_FALSE(runner.Parse(text, "q.script", error)) << text;
        EXPECT_EQ(error, message);
    }
}

// Every kind of bad line is refused when the script is read, with the file,
// the line and what is wrong.
TEST_F(ScriptRunnerTest, BadLinesAreRefusedWithFileLineAndReason) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The first bad line decides the message, so "jump" is reported and "fly" is not. Names are
    // case-sensitive, hence the unknown "Tap". The frame limit is the time limit at 60 frames a
    // second: 86400 * 60 = 5184000. The words "nan" and "inf" can be read as floating-point
    // values, yet must be refused as coordinates. Commands such as "click" are known names that
    // nobody has registered, and so get a message of their own.
    const std::vector<Case> cases{
        {"jump 1", "s.txt:1: unknown command 'jump'"},
        {"Tap 1 2", "s.txt:1: unknown command 'Tap'"},
        {"wait 1\n\n# note\ntap 10", "s.txt:4: 'tap' takes 2 arguments (X Y), got 1"},
        {"tap 1 2 3", "s.txt:1: 'tap' takes 2 arguments (X Y), got 3"},
        {"wait", "s.txt:1: 'wait' takes 1 argument (SECONDS), got 0"},
        {"frames 1 2", "s.txt:1: 'frames' takes 1 argument (N), got 2"},
        {"wait soon", "s.txt:1: wait: expected seconds from 0 to 86400, got 'soon'"},
        {"wait -1", "s.txt:1: wait: expected seconds from 0 to 86400, got '-1'"},
        {"wait 1s", "s.txt:1: wait: expected seconds from 0 to 86400, got '1s'"},
        {"frames 2.5", "s.txt:1: frames: expected a whole number of frames from 0 to 5184000, got '2.5'"},
        {"frames -3", "s.txt:1: frames: expected a whole number of frames from 0 to 5184000, got '-3'"},
        {"frames 9223372036854775807",
         "s.txt:1: frames: expected a whole number of frames from 0 to 5184000, got '9223372036854775807'"},
        {"wait 1e300", "s.txt:1: wait: expected seconds from 0 to 86400, got '1e300'"},
        {"tap 1e300 5", "s.txt:1: tap: expected window pixels X Y, each from -100000 to 100000, got '1e300'"},
        {"press ten 20", "s.txt:1: press: expected window pixels X Y, each from -100000 to 100000, got 'ten'"},
        {"release 1 nan", "s.txt:1: release: expected window pixels X Y, each from -100000 to 100000, got 'nan'"},
        {"tap 1 inf", "s.txt:1: tap: expected window pixels X Y, each from -100000 to 100000, got 'inf'"},
        {"key NoSuchKey", "s.txt:1: key: unknown key 'NoSuchKey'"},
        {"key", "s.txt:1: 'key' takes 1 argument (NAME), got 0"},
        {"tap-cell 1 2", "s.txt:1: 'tap-cell' is not available in this build"},
        {"click PlayButton", "s.txt:1: 'click' is not available in this build"},
        {"screenshot a.png", "s.txt:1: 'screenshot' is not available in this build"},
        {"cheat Launch", "s.txt:1: 'cheat' is not available in this build"},
        {"jump\nfly", "s.txt:1: unknown command 'jump'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptRunner runner;
        std::string error;
        EXPECT_FALSE(runner.Parse(c.text, "s.txt", error));
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(ScriptRunnerTest, UnreadableFileIsNamed) {
    ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.Load("/no/such/run.script", error));
    // No line number here, as the failure concerns the file and not a line in it.
    EXPECT_EQ(error, "/no/such/run.script: cannot read the script");
}

// Only a regular file is read: a folder would "run" as an empty script, a
// pipe would block for ever and /dev/zero would be read until memory ends.
TEST_F(ScriptRunnerTest, OnlyARegularFileOfAtMostAMegabyteIsRead) {
    TestSupport::TempDir dir;
    const auto fifo = dir.path() / "pipe.script";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto big = dir.path() / "big.script";
    // One byte over the limit: 1048576 + 1 = 1048577. Filled with '#', the file would otherwise be
    // one valid comment, so its size is the only reason to refuse it.
    TestSupport::WriteFile(big, std::string(ScriptRunner::kMaxScriptBytes + 1, '#'));
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir.path(), "not a regular file"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {big, "1048577 bytes, more than the 1048576 a script may have"},
    };
    for (const auto& [file, why] : cases) {
        SCOPED_TRACE(file.string());
        ScriptRunner runner;
        std::string error;
        EXPECT_FALSE(runner.Load(file, error));
        EXPECT_EQ(error, file.string() + ": cannot read the script: " + why);
    }
}

TEST_F(ScriptRunnerTest, EachCommandTakesItsFrames) {
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("mark\n"
                             "frames 0\n"
                             "mark\n"
                             "frames 3\n"
                             "mark\n"
                             "wait 0.5\n"   // 30 frames at the headless step
                             "mark\n"
                             "press 1 1\n"  // its frame
                             "mark\n"
                             "tap 1 1\n"    // two frames
                             "mark\n"
                             "key A\n"      // two frames
                             "mark\n"
                             "wait 0\n"
                             "mark\n"
                             "tap 2 2\n",
                             "t.script", error))
        << error;
    int end = RunToEnd(runner);
    // Marks cost no frame. "frames 3" fills frames 1 to 3, so the next mark falls in 4; "wait 0.5"
    // fills 4 to 33, giving 34; the press takes 34, the tap 35 and 36, the key 37 and 38, giving
    // 35, 37 and 39. "frames 0" and "wait 0" take nothing, so the marks around them share a frame.
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 4, 34, 35, 37, 39, 39}));
    // The last tap goes down in frame 39 and up in 40, and the script counts as finished in the
    // frame after that.
    EXPECT_EQ(end, 41) << "a script ends once its last tap has been released";
    EXPECT_FALSE(runner.failed());
}

TEST_F(ScriptRunnerTest, ALineThatCannotBeCarriedOutStopsTheRunThere) {
    // The first function checks the arguments while the script is parsed, the second acts when the
    // line's turn comes. Each returns an empty string for success or the reason for refusing.
    ScriptRunner::RegisterCommand(
        "tap-cell", {"COL ROW", 2,
                     [](const ScriptCommand::Arguments& a) {
                         return a[0].find_first_not_of("0123456789") == std::string::npos ? std::string()
                                                                                         : "expected a column";
                     },
                     [](const ScriptCommand::Arguments& a, ScriptContext& c) {
                         if (a[0] != "1") return "no cell at " + a[0] + " " + a[1];
                         c.Tap({10, 10});
                         return std::string();
                     }});
    ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.Parse("tap-cell x 1", "c.script", error));
    EXPECT_EQ(error, "c.script:1: tap-cell: expected a column");

    // Column 7 is a number, so the parse accepts it; only the action finds that there is no such
    // cell.
    ASSERT_TRUE(runner.Parse("tap-cell 1 1\nmark\ntap-cell 7 3\nmark\n", "c.script", error)) << error;
    RunToEnd(runner);
    EXPECT_TRUE(runner.failed());
    EXPECT_FALSE(runner.finished());
    EXPECT_EQ(runner.error(), "c.script:3: tap-cell: no cell at 7 3");
    // The first tap takes frames 1 and 2, so the mark falls in frame 3. The bad line fails in that
    // same frame, before the second mark.
    EXPECT_EQ(marks, std::vector<int>{3}) << "nothing after the failed line runs";
}

// A line that waits for the game (as `settle` waits for the board) holds
// the script until its condition holds, asked once a frame, and fails the run
// naming its line when that takes longer than its time limit.
TEST_F(ScriptRunnerTest, AWaitingLineHoldsTheScriptUntilItsConditionAndFailsAtItsTimeLimit) {
    // The command's condition reads this by reference, so a test can set it after parsing and
    // before the run.
    int readyAt = 0;
    ScriptRunner::RegisterCommand("until", {"", 0, nullptr, [&readyAt](const ScriptCommand::Arguments&, ScriptContext& c) {
                                                c.WaitUntil([&readyAt] { return Engine::Time::frameCount() >= readyAt; },
                                                            0.5, "still busy");
                                                return std::string();
                                            }});
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("mark\nuntil\nmark\n", "u.script", error)) << error;
    readyAt = 20;
    RunToEnd(runner);
    EXPECT_FALSE(runner.failed()) << runner.error();
    // The wait begins in frame 1 and its condition first holds in frame 20. The mark after it runs
    // in that same frame, with none lost in between.
    EXPECT_EQ(marks, (std::vector<int>{1, 20}));

    marks.clear();
    // Frame numbers start again from 1 for the second script.
    Engine::Time::Reset();
    ScriptRunner late;
    ASSERT_TRUE(late.Parse("mark\n# nothing moves\nuntil\nmark\n", "u.script", error)) << error;
    // Far beyond the time limit, so the limit has to end the wait.
    readyAt = 1000;
    const int end = RunToEnd(late);
    EXPECT_TRUE(late.failed());
    EXPECT_EQ(late.error(), "u.script:3: until: still busy");
    // The line begins in frame 1, and 0.5 seconds are 30 frames, so it fails in frame 31.
    EXPECT_EQ(end, 31) << "half a second after the line began";
    EXPECT_EQ(marks, std::vector<int>{1});
    // TearDown does not remove this command, whose action refers to the local readyAt.
    ScriptRunner::UnregisterCommand("until");
}

// The script's actions reach the game through Input exactly as a mouse's
// would: what Input reports frame by frame is the check.
TEST_F(ScriptRunnerTest, DrivesThePointerAndKeysThroughInput) {
    Engine::Input::Reset();
    Engine::ScriptedInputBackend backend;
    Engine::Input::SetBackend(&backend);
    // The runner and Input share one backend: the script's actions go in through the runner and
    // come out through Input.
    ScriptRunner runner(&backend);
    std::string error;
    ASSERT_TRUE(runner.Parse("press 10 20\nframes 2\nrelease 30 40\ntap 5 6\nkey M\n", "input.script", error)) << error;

    struct Frame {
        bool down, held, up;
        float x, y;
        bool keyDown, keyHeld;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> seen;
    PlayInInputPhase(runner);
    // The script fills eight frames: 1 for the press, 2 for the wait, 1 for the release, 2 for the
    // tap and 2 for the key. The ninth shows that nothing lingers and lets the script finish.
    for (int f = 0; f < 9; ++f) {
        // What Input holds after the frame is what the frame's updates saw.
        frames.Step();
        auto p = Engine::Input::mousePosition();
        seen.push_back({Engine::Input::GetMouseButtonDown(0), Engine::Input::GetMouseButton(0),
                        Engine::Input::GetMouseButtonUp(0), p.x, p.y, Engine::Input::GetKeyDown(Engine::KeyCode::M),
                        Engine::Input::GetKey(Engine::KeyCode::M)});
    }
    // A button or key going down reads as down and held in the same frame, and its release ends
    // the hold at once. The pointer stays at 5, 6 while the key plays.
    const std::vector<Frame> expected{
        {true, true, false, 10, 20, false, false},    // 1: press
        {false, true, false, 10, 20, false, false},   // 2: frames 2 begins
        {false, true, false, 10, 20, false, false},   // 3
        {false, false, true, 30, 40, false, false},   // 4: release where it says
        {true, true, false, 5, 6, false, false},      // 5: tap goes down
        {false, false, true, 5, 6, false, false},     // 6: ... and up
        {false, false, false, 5, 6, true, true},      // 7: key goes down
        {false, false, false, 5, 6, false, false},    // 8: ... and up
        {false, false, false, 5, 6, false, false},    // 9
    };
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(seen[i], expected[i]) << "frame " << i + 1;
    EXPECT_TRUE(runner.finished());
    // Input is shared by the whole program and was given the address of a local backend, so it is
    // reset before that backend goes.
    Engine::Input::Reset();
}

TEST_F(ScriptRunnerTest, BuiltInCommandsCannotBeReplaced) {
    EXPECT_THROW(ScriptRunner::RegisterCommand("tap", {}), std::invalid_argument);
}

}  // namespace
