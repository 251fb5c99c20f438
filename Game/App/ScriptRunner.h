#pragma once
// Plays a script of pointer and key actions into the game, one frame at a
// time, through the scripted input backend: the same input path a finger
// takes. The whole script is read and checked before the first frame; a line
// that cannot be carried out when its turn comes stops the run.
//
// Script lines: one command a line, `#` starts a comment, blank lines are fine.
//   wait SECONDS   frames N   press X Y   release X Y   tap X Y   key NAME   pad BUTTON
// plus the commands the game registers (tap-cell COL ROW, click NAME,
// screenshot FILE). A command is carried out at the start of a frame; the
// next command follows in the frame the ScriptContext action says.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/App/ScriptCommand.h"
#include "Game/App/ScriptContext.h"

namespace Engine {
class ScriptedInputBackend;
}

namespace Commute {

class ScriptRunner {
public:
    struct Step {
        int line = 0;
        std::string name;
        ScriptCommand::Arguments args;
        ScriptCommand command;
    };

    // Adds a command that scripts may use. Commands the game will offer but
    // has not registered (yet) are recognised and refused by name. The
    // built-in commands cannot be replaced: std::invalid_argument.
    static void RegisterCommand(std::string name, ScriptCommand command);
    static void UnregisterCommand(std::string_view name);

    explicit ScriptRunner(Engine::ScriptedInputBackend* input = nullptr) : input_(input) {}

    static constexpr uintmax_t kMaxScriptBytes = 1 << 20;
    // The longest single wait: `frames N` and `wait SECONDS` of a day of
    // game time at the headless step, so no count can overflow.
    static constexpr int64_t kMaxFrames = 24 * 60 * 60 * 60;
    static constexpr double kMaxSeconds = 24 * 60 * 60;
    // Pointer positions, in window pixels, either way from the corner.
    static constexpr double kMaxPixels = 100000;

    // Reads and checks a whole script. False with one "FILE:LINE: ..." message
    // (or "FILE: ..." when the file cannot be read) on the first bad line.
    // Only a regular file of at most kMaxScriptBytes is read: a folder, a
    // pipe or a device (/dev/zero) is refused before anything is read.
    bool Load(const std::filesystem::path& file, std::string& error);
    bool Parse(std::string_view text, const std::filesystem::path& file, std::string& error);

    // Once a frame, at the start of the input phase (after the clock moved).
    void Advance();

    // Every command has been carried out and its last action has ended.
    bool finished() const;
    bool failed() const { return !error_.empty(); }
    // "FILE:LINE: ..." of the line that stopped the run.
    const std::string& error() const { return error_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    friend class ScriptContext;

    void Defer(int64_t framesFromNow, std::function<void()> action);
    void HoldFor(int64_t frames);
    std::string Where(int line) const;

    Engine::ScriptedInputBackend* input_;
    std::filesystem::path file_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int currentLine_ = 0;
    int64_t frame_ = 0;        // frames advanced so far
    int64_t resumeFrame_ = 0;  // the next command waits for this frame
    std::optional<double> resumeTime_;
    // A line that waits for the game (`settle`): asked each frame until it holds.
    struct Until {
        std::function<bool()> done;
        double deadline = 0;
        std::string timeoutMessage;
        int line = 0;
        std::string name;
    };
    std::optional<Until> until_;
    // True while the waiting line still waits; fails the run at its deadline.
    bool StillWaiting();
    std::vector<std::pair<int64_t, std::function<void()>>> deferred_;
    std::string error_;
};

}  // namespace Commute
