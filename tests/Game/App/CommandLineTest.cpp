/*
 * Checks CommandLine::Parse, which turns a list of arguments into either a set of options or a
 * message with an exit code and a choice of output stream. The tests cover the defaults, one long
 * command line that sets many fields at once, the frame rate's range, the help text and a table of
 * refused inputs. Options must be checked before it is read, because it is empty for help and for
 * errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/App/AssetLocation.h"
#include "Game/App/CommandLine.h"

using Commute::CommandLine;
using Args = std::vector<std::string>;

namespace {

TEST(CommandLineTest, NoArgumentsPlaysWindowedWithTheDefaults) {
    auto r = CommandLine::Parse(Args{});
    // Stops the test here on failure, as the next line dereferences the options.
    ASSERT_TRUE(r.options) << r.message;
    const auto& o = *r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_EQ(o.assetsDir, Commute::AssetLocation::Default());
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.startLevel);
    EXPECT_TRUE(o.dumpState.empty());
    EXPECT_TRUE(o.saveDir.empty());
}

TEST(CommandLineTest, EveryOptionReachesItsField) {
    const std::string dir = COMMUTE_BINARY_DIR;  // any folder that exists
    // Any file that exists (__FILE__ may be relative to the build under a compiler cache).
    const std::string file = COMMUTE_FIXTURES_DIR "/levels/boarding.json";
    // Mixes both spellings, "--seed=value" and "--name value". The seed is the largest unsigned
    // 64-bit number, so parsing it through a signed type would fail. The assets folder and level
    // file have to exist, while the save folder and script are accepted without being created
    // here. A lone "-" is a valid value for --dump-state, although other values that look like
    // options are refused.
    auto r = CommandLine::Parse(Args{"--headless", "--assets", dir, "--save-dir", "/tmp/commute-save", "--level", file,
                                     "--start-level", "7", "--seed=18446744073709551615", "--script", "s.txt",
                                     "--frames", "0", "--dump-state", "-", "--screenshot", "shot.png", "--window",
                                     "600x1000", "--fps", "144"});
    ASSERT_TRUE(r.options) << r.message;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.assetsDir, dir);
    EXPECT_EQ(o.saveDir, "/tmp/commute-save");
    EXPECT_EQ(o.levelFile, file);
    EXPECT_EQ(o.startLevel, 7);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.dumpState, "-");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.windowWidth, 600);
    EXPECT_EQ(o.windowHeight, 1000);
    EXPECT_EQ(o.fps, 144);
}

TEST(CommandLineTest, FpsTakesARateFromOneToAThousandOrUnlimited) {
    EXPECT_FALSE(CommandLine::Parse(Args{}).options->fps);
    // Covers both ends of the range, 1 and 1000. The word "unlimited" is stored as 0, a number
    // that cannot be typed in directly.
    for (auto [text, rate] : std::vector<std::pair<std::string, int>>{{"1", 1}, {"60", 60}, {"1000", 1000}, {"unlimited", 0}}) {
        auto r = CommandLine::Parse(Args{"--fps", text});
        ASSERT_TRUE(r.options) << r.message;
        EXPECT_EQ(r.options->fps, rate) << text;
    }
}

TEST(CommandLineTest, HelpGoesToStandardOutputAndExitsZero) {
    auto r = CommandLine::Parse(Args{"--help"});
    EXPECT_FALSE(r.options);
    // Help yields no options, just as an error does; the exit code and toStdout are what set the
    // two apart.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.toStdout);
    EXPECT_NE(r.message.find("--dump-state"), std::string::npos);
}

// Each bad command line is refused with exit code 2 and one line that names
// what was wrong.
TEST(CommandLineTest, BadCommandLinesGiveOneLineNamingTheProblem) {
    struct Case {
        Args args;
        // Text that must appear somewhere in the message; some cases give just the option's name,
        // others the wording as well.
        std::string named;
    };
    // Some cases sit just past a limit: 99999999999999999999 does not fit in 64 bits, and
    // 2147483647 fits an int but exceeds the highest level, 99999. Repeating an option is refused
    // rather than letting the last one win. An option in the place of a value is reported as a
    // missing value, not swallowed as a file name.
    const std::vector<Case> cases{
        {{"--no-such-option"}, "unknown option --no-such-option"},
        {{"--headless", "--bogus=3"}, "unknown option --bogus"},
        {{"stray"}, "'stray'"},
        {{"--window", "540"}, "--window"},
        {{"--window", "540x"}, "--window"},
        {{"--window", "x960"}, "--window"},
        {{"--window", "540x960x2"}, "--window"},
        {{"--window", "wide"}, "--window"},
        {{"--window", "20x960"}, "--window"},
        {{"--window", "540x99999"}, "--window"},
        {{"--window", "-540x960"}, "--window"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "99999999999999999999"}, "--seed"},
        {{"--start-level", "-2"}, "--start-level"},
        {{"--assets", "/no/such/folder"}, "--assets"},
        {{"--level", "/no/such/level.json"}, "--level"},
        {{"--frames", "5", "--frames", "6"}, "--frames"},
        {{"--start-level", "2147483647"}, "--start-level: expected a whole number from 0 to 99999"},
        {{"--dump-state", "--headless"}, "--dump-state: expected a value, got the option '--headless'"},
        {{"--screenshot", "--window", "540x960"}, "--screenshot: expected a value, got the option '--window'"},
        {{"--save-dir", "-h"}, "--save-dir: expected a value, got the option '-h'"},
        {{"--fps", "0"}, "--fps: expected frames a second from 1 to 1000 or 'unlimited', got '0'"},
        {{"--fps", "1001"}, "--fps"},
        {{"--fps", "-60"}, "--fps"},
        {{"--fps", "60.5"}, "--fps"},
        {{"--fps", "Unlimited"}, "--fps"},
        {{"--fps"}, "--fps"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        // Adds the command line to any failure below, since the checks themselves do not say which
        // case was running.
        SCOPED_TRACE(shown);
        auto r = CommandLine::Parse(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_FALSE(r.toStdout);
        // Not even a trailing newline is allowed, so whoever prints the message has to add it.
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        EXPECT_EQ(r.message.rfind("commute: ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
    }
}

}  // namespace
