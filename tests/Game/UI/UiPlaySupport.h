#pragma once
// Screen widgets driven the way the game drives them: a scripted pointer
// read by Input and the game's frame loop, whose input phase hands the
// pointer to the widgets. Haptics go to a recording vibrator of a pretend
// phone, with the player's switch on.
#include <memory>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Platform/RecordingVibrator.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Tween/Tweens.h"
#include "Game/TapticFeedback/AndroidTaptic.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/UI/UiTestSupport.h"

namespace TestSupport {

struct UiPlayFixture : UiFixture {
    UiPlayFixture() {
        Engine::Tweens::KillAll();
        Engine::Input::Reset();
        Engine::Input::SetBackend(&pointer);
        auto v = std::make_unique<Engine::RecordingVibrator>(true);
        vibrator = v.get();
        Engine::Vibrator::SetService(std::move(v));
        Engine::SystemInfo::SetOperatingSystem("Android OS 13 / API-33 (TP1A.220624.014/8819323)");
        AndroidTaptic::Reset();
    }
    ~UiPlayFixture() {
        Engine::Tweens::KillAll();
        Engine::Input::Reset();
        Engine::Vibrator::RemoveService();
        Engine::SystemInfo::Reset();
        AndroidTaptic::Reset();
    }
    // Frames covering `seconds`, 1/60 s each (the last one shorter).
    void Advance(double seconds) {
        while (seconds > 1e-9) {
            double dt = std::min<double>(Engine::Time::kFixedStep, seconds);
            loop.RunFrame(static_cast<float>(dt));
            seconds -= dt;
        }
    }
    void Frame() { loop.RunFrame(Engine::Time::kFixedStep); }
    size_t haptics() const { return vibrator->calls.size(); }

    MemoryPrefs prefs;
    Engine::ScriptedInputBackend pointer;
    Engine::RecordingVibrator* vibrator = nullptr;
};

}  // namespace TestSupport
