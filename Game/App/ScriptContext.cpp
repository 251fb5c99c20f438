/*
 * Turns what a command asks for into input calls and holds on the ScriptRunner. Input goes out at
 * once, while the hold is read when the runner's loop comes round again, so the script pauses
 * before its next line. With no input backend the holds still apply.
 */
#include "Game/App/ScriptContext.h"

#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Time/Time.h"
#include "Game/App/ScriptRunner.h"

namespace Commute {

void ScriptContext::Press(Engine::Vector2 position) {
    if (auto* in = runner_.input_) in->Press(position);
    runner_.HoldFor(1);
}

void ScriptContext::Release(Engine::Vector2 position) {
    if (auto* in = runner_.input_) in->Release(position);
    runner_.HoldFor(1);
}

void ScriptContext::Tap(Engine::Vector2 position) {
    Press(position);
    // A tap in frame 10 is down at once, up at the start of frame 11, and the next line runs in
    // frame 12.
    runner_.Defer(1, [in = runner_.input_, position] {
        if (in) in->Release(position);
    });
    runner_.HoldFor(2);
}

void ScriptContext::Key(Engine::KeyCode key) {
    if (auto* in = runner_.input_) in->KeyDown(key);
    runner_.Defer(1, [in = runner_.input_, key] {
        if (in) in->KeyUp(key);
    });
    runner_.HoldFor(2);
}

void ScriptContext::Pad(Engine::PadButton button) {
    if (auto* in = runner_.input_) in->PadDown(button);
    runner_.Defer(1, [in = runner_.input_, button] {
        if (in) in->PadUp(button);
    });
    runner_.HoldFor(2);
}

void ScriptContext::WaitFrames(int64_t frames) { runner_.HoldFor(frames); }

void ScriptContext::WaitSeconds(double seconds) {
    double target = Engine::Time::unscaledTimeAsDouble() + seconds;
    // If one command waits twice, the later target wins.
    runner_.resumeTime_ = runner_.resumeTime_ ? std::max(*runner_.resumeTime_, target) : target;
}

void ScriptContext::WaitUntil(std::function<bool()> done, double timeoutSeconds, std::string timeoutMessage) {
    // The runner moved next_ on before calling the command, so next_ - 1 is the step now running.
    runner_.until_ = ScriptRunner::Until{std::move(done), Engine::Time::unscaledTimeAsDouble() + timeoutSeconds,
                                         std::move(timeoutMessage), runner_.currentLine_, runner_.steps_[runner_.next_ - 1].name};
}

const std::filesystem::path& ScriptContext::file() const { return runner_.file_; }
int ScriptContext::line() const { return runner_.currentLine_; }

}  // namespace Commute
