/*
 * Reads a script into a list of checked steps, then plays it with one Advance call per frame.
 * Parsing looks up each line's command among the built-in and the registered ones and runs its
 * check, so a bad line is refused before anything plays. Advance first fires the deferred actions
 * that are due, then runs steps until a hold, a time, a condition or an error stops it. Registered
 * commands are shared by the whole process and copied into the steps, so they must be registered
 * before the script is read.
 */
#include "Game/App/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Time/Time.h"

namespace Commute {

namespace {

// The whole word must be a finite number: "2.5" is read, while "12px", "inf" and an empty word
// give nothing.
std::optional<double> ParseNumber(const std::string& text) {
    double v = 0;
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library reads no floating-point numbers with
    // from_chars; strtod reads the same words once the forms from_chars
    // refuses (leading blanks or plus, hexadecimal) are turned away.
    if (text.empty() || text[0] == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    // strtod reports an overflow such as 1e999 as infinity, which the finite test catches. It
    // would also take an empty word as zero, hence the test for one above.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
#else
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
#endif
    return v;
}

// "3.5" stops at the dot and is refused, as is a number too large for 64 bits. A minus sign is
// accepted, so callers check the range.
std::optional<int64_t> ParseWhole(const std::string& text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Dereferences without testing, so it may only see words that CheckPoint has passed.
Engine::Vector2 Point(const ScriptCommand::Arguments& a) {
    return {static_cast<float>(*ParseNumber(a[0])), static_cast<float>(*ParseNumber(a[1]))};
}

// Parse compares the argument count before it calls a check, so both words are there by now. The
// limits themselves are allowed.
std::string CheckPoint(const ScriptCommand::Arguments& a) {
    for (const auto& word : a) {
        auto v = ParseNumber(word);
        if (!v || std::fabs(*v) > ScriptRunner::kMaxPixels)
            return "expected window pixels X Y, each from -100000 to 100000, got '" + word + "'";
    }
    return {};
}

// Press, release and tap differ only in the ScriptContext method they call, so the method pointer
// is captured and the check is shared.
ScriptCommand PointerCommand(void (ScriptContext::*action)(Engine::Vector2)) {
    return {"X Y", 2, CheckPoint, [action](const ScriptCommand::Arguments& a, ScriptContext& c) {
                (c.*action)(Point(a));
                return std::string();
            }};
}

// The commands every build knows.
const std::map<std::string, ScriptCommand, std::less<>>& BuiltIns() {
    // Built on first use, so a registration made during static initialisation can already look
    // names up here. The transparent comparison lets find take a string_view.
    static const std::map<std::string, ScriptCommand, std::less<>> commands{
        {"wait",
         {"SECONDS", 1,
          [](const ScriptCommand::Arguments& a) {
              auto s = ParseNumber(a[0]);
              return s && *s >= 0 && *s <= ScriptRunner::kMaxSeconds
                         ? std::string()
                         : "expected seconds from 0 to 86400, got '" + a[0] + "'";
          },
          [](const ScriptCommand::Arguments& a, ScriptContext& c) {
              // The check accepted this same word when the script was read, so the parse cannot
              // come back empty here. The other commands below rely on the same order.
              c.WaitSeconds(*ParseNumber(a[0]));
              return std::string();
          }}},
        {"frames",
         {"N", 1,
          [](const ScriptCommand::Arguments& a) {
              auto n = ParseWhole(a[0]);
              // Zero is allowed and holds nothing: the next line runs in the same frame.
              return n && *n >= 0 && *n <= ScriptRunner::kMaxFrames
                         ? std::string()
                         : "expected a whole number of frames from 0 to 5184000, got '" + a[0] + "'";
          },
          [](const ScriptCommand::Arguments& a, ScriptContext& c) {
              c.WaitFrames(*ParseWhole(a[0]));
              return std::string();
          }}},
        {"press", PointerCommand(&ScriptContext::Press)},
        {"release", PointerCommand(&ScriptContext::Release)},
        {"tap", PointerCommand(&ScriptContext::Tap)},
        {"key",
         {"NAME", 1,
          [](const ScriptCommand::Arguments& a) {
              return Engine::ParseKeyCode(a[0]) ? std::string() : "unknown key '" + a[0] + "'";
          },
          [](const ScriptCommand::Arguments& a, ScriptContext& c) {
              c.Key(*Engine::ParseKeyCode(a[0]));
              return std::string();
          }}},
        {"pad",
         {"BUTTON", 1,
          [](const ScriptCommand::Arguments& a) {
              return Engine::ParsePadButton(a[0]) ? std::string()
                                                  : "unknown pad button '" + a[0] + "' (A, B, X, Y, DPadUp, ...)";
          },
          [](const ScriptCommand::Arguments& a, ScriptContext& c) {
              c.Pad(*Engine::ParsePadButton(a[0]));
              return std::string();
          }}},
    };
    return commands;
}

// Commands that belong to parts of the game (the board, the screens, the
// renderer); they register themselves, and until then a script that uses one
// is refused by name rather than as a typo.
bool IsGameCommand(std::string_view name) {
    // Asked only after both lookups have failed, so a name listed here changes the wording of the
    // error and nothing else.
    return name == "tap-cell" || name == "click" || name == "screenshot" || name == "cheat" ||
           name == "settle";
}

// The words of a line; "a caption with spaces" in double quotes is one word.
// False when a quote is left open.
bool SplitWords(std::string_view line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        // The carriage return counts as a blank because the file is read in binary, where lines
        // may end in CR LF.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            // An empty pair of quotes gives an empty word, which still counts as an argument.
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        // A quote also ends a bare word, so a"b c"d gives three words: a, b c and d.
        const size_t end = line.find_first_of(" \t\r\"", i);
        words.emplace_back(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
        i = end == std::string_view::npos ? line.size() : end;
    }
    return true;
}

std::map<std::string, ScriptCommand, std::less<>>& Registered() {
    static std::map<std::string, ScriptCommand, std::less<>> commands;
    return commands;
}

}  // namespace

void ScriptRunner::RegisterCommand(std::string name, ScriptCommand command) {
    // Parse looks at the built-in commands first, so a registered one of the same name would never
    // be reached.
    if (BuiltIns().count(name)) throw std::invalid_argument("'" + name + "' is a built-in script command");
    // Registering a name again replaces the earlier command, but steps already parsed keep their
    // own copy.
    Registered()[std::move(name)] = std::move(command);
}

void ScriptRunner::UnregisterCommand(std::string_view name) {
    auto it = Registered().find(name);
    if (it != Registered().end()) Registered().erase(it);
}

std::string ScriptRunner::Where(int line) const { return file_.string() + ":" + std::to_string(line) + ": "; }

bool ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Turns away folders, and pipes whose reading might never end, before they are opened. A
    // missing file passes this test and fails at the open below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = file.string() + ": cannot read the script: not a regular file";
        return false;
    }
    if (std::filesystem::is_regular_file(status)) {
        // The size is compared before reading, so an oversized file is never loaded into memory.
        // If the size cannot be had, reading goes ahead.
        const uintmax_t size = std::filesystem::file_size(file, ec);
        if (!ec && size > kMaxScriptBytes) {
            error = file.string() + ": cannot read the script: " + std::to_string(size) + " bytes, more than the " +
                    std::to_string(kMaxScriptBytes) + " a script may have";
            return false;
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file, error);
}

bool ScriptRunner::Parse(std::string_view text, const std::filesystem::path& file, std::string& error) {
    file_ = file;
    steps_.clear();
    next_ = 0;
    int line = 0;
    size_t pos = 0;
    // The test includes pos equal to the size, so a last line without a newline is handled like
    // the others. In a 16-character text whose only newline is at 6, the second line starts at 7,
    // ends at 16 and leaves pos at 17, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the line's true
        // place in the file.
        ++line;
        if (size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);

        std::vector<std::string> words;
        if (!SplitWords(raw, words)) {
            error = Where(line) + "a quote is not closed";
            return false;
        }
        if (words.empty()) continue;

        Step step;
        step.line = line;
        step.name = words.front();
        step.args.assign(words.begin() + 1, words.end());
        if (auto b = BuiltIns().find(step.name); b != BuiltIns().end()) {
            step.command = b->second;
        } else if (auto r = Registered().find(step.name); r != Registered().end()) {
            step.command = r->second;
        } else {
            error = Where(line) + (IsGameCommand(step.name) ? "'" + step.name + "' is not available in this build"
                                                             : "unknown command '" + step.name + "'");
            return false;
        }
        // A maxArgumentCount of 0 falls back to argumentCount here. With 1 and 2 the command takes
        // one or two words, and the message says "1 or 2".
        const size_t most = std::max(step.command.argumentCount, step.command.maxArgumentCount);
        if (step.args.size() < step.command.argumentCount || step.args.size() > most) {
            const std::string count = std::to_string(step.command.argumentCount) +
                                      (most > step.command.argumentCount ? " or " + std::to_string(most) : "");
            error = Where(line) + "'" + step.name + "' takes " + count +
                    (most == 1 ? " argument" : " arguments") +
                    (step.command.usage.empty() ? "" : " (" + step.command.usage + ")") + ", got " +
                    std::to_string(step.args.size());
            return false;
        }
        if (step.command.check) {
            if (std::string why = step.command.check(step.args); !why.empty()) {
                error = Where(line) + step.name + ": " + why;
                return false;
            }
        }
        steps_.push_back(std::move(step));
    }
    return true;
}

void ScriptRunner::Advance() {
    // Counted before anything else, because deferred actions and holds are measured against the
    // current frame.
    ++frame_;
    if (failed()) return;
    // Actions due this frame (the second half of a tap or a key) go first.
    for (size_t i = 0; i < deferred_.size();) {
        if (deferred_[i].first <= frame_) {
            // Moved out and erased before it is called, so an action that defers another can
            // change the list without harm. The index stays put because the next entry slides into
            // this place.
            auto action = std::move(deferred_[i].second);
            deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
            action();
        } else {
            ++i;
        }
    }
    ScriptContext context(*this);
    // An open condition keeps the loop going after the last step, so that a WaitUntil on the final
    // line is still asked and can still time out.
    while (next_ < steps_.size() || until_) {
        if (resumeFrame_ > frame_) return;
        if (StillWaiting()) return;
        // The condition of the last line has just been met, and there is no further step to read.
        if (next_ == steps_.size()) break;
        // A hair of slack so that sums of the fixed step land on whole seconds.
        if (resumeTime_ && Engine::Time::unscaledTimeAsDouble() + 1e-6 < *resumeTime_) return;
        resumeTime_.reset();
        // Stepped on before the command runs: WaitUntil relies on this to find the step's name,
        // and a command that holds the script is not run again.
        const Step& step = steps_[next_++];
        currentLine_ = step.line;
        if (!step.command.run) continue;
        if (std::string why = step.command.run(step.args, context); !why.empty()) {
            error_ = Where(step.line) + step.name + ": " + why;
            return;
        }
    }
}

// True means Advance must stop for this frame, either because the condition is still open or
// because it has just timed out and set the error.
bool ScriptRunner::StillWaiting() {
    if (!until_) return false;
    // Asked before the deadline is looked at, so a condition that comes true in the very frame of
    // the deadline still passes.
    if (until_->done()) {
        until_.reset();
        return false;
    }
    if (Engine::Time::unscaledTimeAsDouble() >= until_->deadline) {
        error_ = Where(until_->line) + until_->name + ": " + until_->timeoutMessage;
        until_.reset();
    }
    return true;
}

bool ScriptRunner::finished() const {
    // Repeats the tests of Advance without clearing anything. After a tap on the last line in
    // frame 10, the release is done in frame 11, but the hold keeps this false until frame 12.
    bool waiting = until_.has_value() || resumeFrame_ > frame_ ||
                   (resumeTime_ && Engine::Time::unscaledTimeAsDouble() + 1e-6 < *resumeTime_);
    // A failed script never counts as finished, so callers must ask for failure separately.
    return !failed() && next_ == steps_.size() && deferred_.empty() && !waiting;
}

void ScriptRunner::Defer(int64_t framesFromNow, std::function<void()> action) {
    deferred_.emplace_back(frame_ + framesFromNow, std::move(action));
}

// Holds do not add up: the one that ends latest counts, and a shorter one cannot cut it short.
void ScriptRunner::HoldFor(int64_t frames) { resumeFrame_ = std::max(resumeFrame_, frame_ + frames); }

}  // namespace Commute
