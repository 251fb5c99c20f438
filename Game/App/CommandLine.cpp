/*
 * Turns the arguments into LaunchOptions, or into a message and an exit code. Parse lets the CLI
 * library split the arguments, then rejects values that look like options, then leftover
 * arguments, and only then checks and converts the values. The value helpers throw BadValue, which
 * Parse catches and turns into a result through Error. Options are set only at the very end, so a
 * result without them tells the caller to exit.
 */
#include "Game/App/CommandLine.h"

#include "Game/App/AssetLocation.h"
#include "Game/App/Version.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace Commute {

namespace {

// A usage error already phrased as the one line the player sees.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts the text only if from_chars consumes all of it and the value lies within min and max,
// both included. So "12x" fails because parsing stops at the x, "" fails for want of a digit, and
// a number too large for Int fails through the error code instead of wrapping. A minus sign is
// refused for unsigned types such as the seed's.
template <class Int>
Int ParseWhole(const std::string& option, const std::string& text, Int min, Int max = std::numeric_limits<Int>::max()) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < min || value > max)
        throw BadValue(option + ": expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                       ", got '" + text + "'");
    return value;
}

// Splits at the first lowercase x and needs a complete number on each side. "540x960" splits at
// index 3 into 540 and 960; "540x" has no height, and "540x960x2" fails because the height stops
// at the second x. The outputs are written before the range check, so after a throw they may hold
// rejected numbers; Parse then drops the whole options object.
void ParseWindow(const std::string& text, int& width, int& height) {
    constexpr int kMin = 64, kMax = 16384;
    auto fail = [&] {
        return BadValue("--window: expected WIDTHxHEIGHT with each from " + std::to_string(kMin) + " to " +
                        std::to_string(kMax) + " (such as 540x960), got '" + text + "'");
    };
    size_t x = text.find('x');
    if (x == std::string::npos) throw fail();
    const char* begin = text.data();
    const char* stop = begin + text.size();
    auto [wEnd, wErr] = std::from_chars(begin, begin + x, width);
    auto [hEnd, hErr] = std::from_chars(begin + x + 1, stop, height);
    if (wErr != std::errc() || hErr != std::errc() || wEnd != begin + x || hEnd != stop || x == 0 || x + 1 == text.size())
        throw fail();
    if (width < kMin || width > kMax || height < kMin || height > kMax) throw fail();
}

// Returns 0 for "unlimited". A typed 0 is refused, so only the word selects that mode.
int ParseFps(const std::string& text) {
    if (text == "unlimited") return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < 1 ||
        value > CommandLine::kMaxFps)
        throw BadValue("--fps: expected frames a second from 1 to " + std::to_string(CommandLine::kMaxFps) +
                       " or 'unlimited', got '" + text + "'");
    return value;
}

// Keeps an error to a single line even when the library's text has breaks: "a\nb\n" becomes "a b".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

CommandLineResult Error(const std::string& what) {
    CommandLineResult r;
    r.exitCode = CommandLine::kUsageError;
    r.message = "commute: " + OneLine(what);
    return r;
}

}  // namespace

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions o;
    // Stands unless --assets names another folder below.
    o.assetsDir = AssetLocation::Default();

    CLI::App app{"Commute: tap the vehicles out, fill them with passengers, clear the board.", "commute"};
    app.allow_extras(true);  // unknown arguments are reported below, in our own words

    // Numbers are taken as text, so that the checks and the wording of their errors stay in the
    // helpers above.
    std::string assets, saveDir, level, startLevel, seed, script, frames, screenshot, window, fps;
    app.add_flag("--headless", o.headless, "No window, null renderer and audio, fixed time step of 1/60 s");
    app.add_option("--assets", assets, "Where the assets live")->type_name("DIR");
    app.add_option("--save-dir", saveDir, "Where saved progress and the analytics log live")->type_name("DIR");
    app.add_option("--level", level, "Play only this level file, starting at once")->type_name("FILE");
    app.add_option("--start-level", startLevel, "Set the saved level index before the game starts")->type_name("N");
    app.add_option("--seed", seed, "Seed of the random generator (default: from the clock)")->type_name("N");
    app.add_option("--script", script, "Drive the pointer and keys from a script")->type_name("FILE");
    app.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    app.add_option("--dump-state", o.dumpState, "At exit write the game state as JSON (- = standard output)")
        ->type_name("FILE|-");
    app.add_option("--screenshot", screenshot, "At exit save the last rendered frame as PNG")->type_name("FILE");
    app.add_option("--window", window, "Window size (default 540x960)")->type_name("WxH");
    app.set_version_flag("--version", std::string("commute ") + VersionString() + " (" + BuildDescription() + ")",
                         "Print the name and version, exit 0");
    app.add_flag("--dev", o.dev, "Developer mode: the cheat menu, the developer and capture keys");
    app.add_option("--fps", fps, "Frames a second of a windowed run, 1 to 1000 or unlimited (default: the game's)")
        ->type_name("N|unlimited");

    try {
        // Help and version requests arrive as exceptions derived from ParseError, so they must be
        // caught before it or they would end as usage errors. Their results keep the default exit
        // code 0.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        CommandLineResult r;
        r.message = app.help();
        r.toStdout = true;
        return r;
    } catch (const CLI::CallForVersion& e) {
        CommandLineResult r;
        r.message = e.what();
        r.toStdout = true;
        return r;
    } catch (const CLI::ParseError& e) {
        return Error(e.what());
    }

    // `--dump-state --headless` would otherwise write a file named
    // --headless and run with a window: a value that reads as an option is
    // almost always a forgotten value. A file of such a name can still be
    // given as ./--name.
    const std::pair<const char*, const std::string*> values[] = {
        {"--assets", &assets}, {"--save-dir", &saveDir}, {"--level", &level}, {"--start-level", &startLevel},
        {"--seed", &seed}, {"--script", &script}, {"--frames", &frames}, {"--dump-state", &o.dumpState},
        {"--screenshot", &screenshot}, {"--window", &window}, {"--fps", &fps}};
    for (const auto& [option, value] : values) {
        const std::string& v = *value;
        // A lone "-" passes, as --dump-state uses it for standard output. A value such as "-5"
        // passes too and is left to the number check, which can name the allowed range.
        if (v.size() > 1 && v[0] == '-' && (v[1] == '-' || std::isalpha(static_cast<unsigned char>(v[1]))))
            return Error(std::string(option) + ": expected a value, got the option '" + v + "'");
    }

    // Checked after the values, so a forgotten value is reported before any argument it displaced.
    std::vector<std::string> extras = app.remaining();
    if (!extras.empty()) {
        const std::string& first = extras.front();
        // Cuts at the equals sign, so "--foo=3" is reported as --foo; without one, the whole
        // argument is named.
        if (first.size() > 1 && first[0] == '-') return Error("unknown option " + first.substr(0, first.find('=')));
        return Error("unexpected argument '" + first + "'");
    }

    try {
        if (!assets.empty()) {
            // The error code keeps the file system from throwing, so an unreadable path gets the
            // same message as a missing one.
            std::error_code ec;
            if (!std::filesystem::is_directory(assets, ec)) throw BadValue("--assets: no such folder '" + assets + "'");
            o.assetsDir = assets;
        }
        if (!level.empty()) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(level, ec)) throw BadValue("--level: no such file '" + level + "'");
            o.levelFile = level;
        }
        // The count tells an option given with an empty value from one not given at all; emptiness
        // alone could not.
        if (app.count("--dump-state") && o.dumpState.empty()) throw BadValue("--dump-state: expected a file name or -");
        o.saveDir = saveDir;
        o.scriptFile = script;
        o.screenshotFile = screenshot;
        // Asking for the count means an empty value reaches the parser and is refused, whereas an
        // empty --assets or --level is treated as not given.
        if (app.count("--start-level")) o.startLevel = ParseWhole<int>("--start-level", startLevel, 0, PlayerPrefsManager::kMaxLevelIndex);
        if (app.count("--seed")) o.seed = ParseWhole<uint64_t>("--seed", seed, 0);
        if (app.count("--frames")) o.frames = ParseWhole<int64_t>("--frames", frames, 0);
        if (app.count("--window")) ParseWindow(window, o.windowWidth, o.windowHeight);
        if (app.count("--fps")) o.fps = ParseFps(fps);
    } catch (const BadValue& e) {
        return Error(e.what());
    }

    CommandLineResult r;
    r.options = std::move(o);
    return r;
}

// Puts a name in the slot that argv keeps for the program. The pointers borrow from args, which
// outlives the call.
CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"commute"};
    for (const auto& a : args) argv.push_back(a.c_str());
    return Parse(static_cast<int>(argv.size()), argv.data());
}

}  // namespace Commute
