#pragma once
// A scene with the silent audio backend, a fresh asynchronous clock, an
// in-memory preference store and a captured log; Step runs whole frames of
// the game's frame loop with the fixed step.
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace TestSupport {

struct AudioFixture {
    AudioFixture() : backend(&Engine::Audio::UseNullBackend()) {
        Engine::Async::Reset();
        Engine::Tweens::KillAll();
        Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { log.emplace_back(m); });
    }
    ~AudioFixture() {
        Engine::Tweens::KillAll();
        Engine::Async::Reset();
        Engine::Audio::Reset();
        Engine::Log::SetSink(nullptr);
    }
    void Step(int frames = 1, float dt = Engine::Time::kFixedStep) { scene.Step(frames, dt); }
    // Frames until at least `seconds` more of unscaled time have passed.
    void StepSeconds(double seconds) {
        double until = Engine::Time::unscaledTimeAsDouble() + seconds - 1e-9;
        while (Engine::Time::unscaledTimeAsDouble() < until) Step();
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Master -> SFX, Music; "masterVolume" drives Master; Default and Menu snapshots.
    static std::shared_ptr<Engine::AudioMixer> TestMixer() {
        return Engine::AudioMixer::FromJson(nlohmann::json::parse(R"({
            "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"},
                       {"name": "Music", "parent": "Master", "volume": -6}],
            "exposed": {"masterVolume": "Master"},
            "snapshots": [{"name": "Default"}, {"name": "Menu", "volumes": {"Music": -26, "SFX": -20}}],
            "startSnapshot": "Default"})"),
                                            "test mixer", "Test Mixer");
    }

    MemoryPrefs prefs;
    SceneFixture scene;
    Engine::NullAudioBackend* backend;
    std::vector<std::string> log;
};

}  // namespace TestSupport
