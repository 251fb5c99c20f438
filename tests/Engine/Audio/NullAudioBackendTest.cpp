#include "Engine/Audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

// A headless soak starts sounds for ever: the voices that went quiet are
// forgotten, those still sounding (the music loop, a long clip) are kept and
// still answer by their id.
TEST(NullAudioBackendTest, ForgetsQuietVoicesButKeepsTheOnesStillSounding) {
    Engine::NullAudioBackend backend;
    // Declared after the backend: the waits it started go before it does.
    TestSupport::SceneFixture frames;
    auto shortClip = Engine::AudioClip::Create("tick", 0.05);
    const auto music = backend.Start(Engine::AudioClip::Create("music", 10.0), 0.5f, true);
    Engine::NullAudioBackend::VoiceId last = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        last = backend.Start(shortClip, 1.0f, false);
        frames.Step();
    }
    EXPECT_LE(backend.voices().size(), Engine::NullAudioBackend::kKeptVoices + 1);
    EXPECT_TRUE(backend.IsPlaying(music));
    backend.SetGain(music, 0.25f);
    ASSERT_NE(backend.Find(music), nullptr);
    EXPECT_EQ(backend.Find(music)->gain, 0.25f);
    EXPECT_EQ(last, music + 20000);
    EXPECT_NE(backend.Find(last), nullptr);
}

}  // namespace
