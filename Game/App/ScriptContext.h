#pragma once
// What a script command can do when its turn comes. Pointer positions are in
// window pixels. Each action also says when the script moves on: a press or
// a release takes its frame, a tap, a key or a pad button takes two (down in one, up in the
// next), and waits take as long as they say.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/PadButton.h"
#include "Engine/Math/Math.h"

namespace Commute {

class ScriptRunner;

class ScriptContext {
public:
    void Press(Engine::Vector2 position);
    void Release(Engine::Vector2 position);
    void Tap(Engine::Vector2 position);
    void Key(Engine::KeyCode key);
    // A game controller button, down in this frame and up in the next.
    void Pad(Engine::PadButton button);
    void WaitFrames(int64_t frames);
    // Unscaled seconds: the game's own slow motion does not stretch a script.
    void WaitSeconds(double seconds);
    // Holds the script until `done` answers true (asked at the start of each
    // frame, this one first). After `timeoutSeconds` of unscaled time the
    // line fails with `timeoutMessage`.
    void WaitUntil(std::function<bool()> done, double timeoutSeconds, std::string timeoutMessage);

    const std::filesystem::path& file() const;
    int line() const;

private:
    friend class ScriptRunner;
    explicit ScriptContext(ScriptRunner& runner) : runner_(runner) {}
    ScriptRunner& runner_;
};

}  // namespace Commute
