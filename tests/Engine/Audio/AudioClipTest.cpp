/*
 * Checks how sound files become clips and how clips become playing voices. The WAV files are built
 * in memory and written to a temporary folder, so each expected length follows from the numbers
 * the test chose. Clips are loaded by file, then by resource path through the shared cache, and at
 * last handed to the SDL backend to be played.
 */
#include "Engine/Audio/AudioClip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Platform/Resources.h"
#include "tests/Engine/Audio/AudioTestSupport.h"

namespace {

// A 16-bit PCM WAV of `frames` frames of quiet noise.
std::string Wav(int rate, int channels, int frames) {
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t bytes = frames * channels * 2;
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make the 36, and the samples come on top.
    std::string w = "RIFF" + u32(36 + bytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
                    u32(rate * channels * 2) + u16(channels * 2) + u16(16) + "data" + u32(bytes);
    // Each byte stays between 0 and 15, so a sample is at most 0x0f0f, or 3855 of 32767.
    for (uint32_t i = 0; i < bytes; ++i) w.push_back(static_cast<char>((i * 37) & 0x0f));
    return w;
}

}  // namespace

TEST(AudioClipTest, TheLengthComesFromTheFileHeader) {
    TestSupport::TempDir dir;
    struct Case {
        int rate, channels, frames;
        double seconds;
    };
    // The seconds are frames divided by rate, whatever the channel count: 33075 / 22050 = 1.5.
    const Case cases[] = {{44100, 2, 22050, 0.5}, {22050, 1, 33075, 1.5}, {48000, 1, 4800, 0.1}};
    for (const auto& c : cases) {
        auto file = dir.path() / ("tone" + std::to_string(c.rate) + ".wav");
        TestSupport::WriteFile(file, Wav(c.rate, c.channels, c.frames));
        auto clip = Engine::AudioClip::Load(file);
        EXPECT_DOUBLE_EQ(clip->length(), c.seconds);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->name(), "tone" + std::to_string(c.rate));
    }
}

TEST(AudioClipTest, AFileThatIsNoSoundIsNamedInTheError) {
    TestSupport::TempDir dir;
    const auto file = dir.path() / "notes.ogg";
    TestSupport::WriteFile(file, "just some text, not a sound");
    try {
        Engine::AudioClip::Load(file);
        FAIL() << "accepted";
    } catch (const Engine::ResourceError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ": expected an Ogg Vorbis or WAV sound");
    }
}

TEST(AudioClipTest, AResourcePathLoadsOneClipForEveryone) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Sounds");
    TestSupport::WriteFile(dir.path() / "Sounds/Tap.wav", Wav(44100, 1, 4410));
    Engine::Resources::SetRoot(dir.path());
    // The path has no extension, yet it finds Tap.wav; the second load must return the same
    // pointer, not an equal clip.
    auto a = Engine::Audio::LoadClip("Sounds/Tap");
    EXPECT_EQ(Engine::Audio::LoadClip("Sounds/Tap"), a);
    EXPECT_FALSE(a->streamed());
    EXPECT_THROW(Engine::Audio::LoadClip("Sounds/Missing"), Engine::ResourceError);
    Engine::Audio::Reset();
    // The root is shared by the process, so later tests need it put back.
    Engine::Resources::SetRoot("assets");
}

// The real mixer on SDL's silent driver: voices start, end by themselves and stop.
TEST(SdlAudioBackendTest, PlaysAndStopsVoicesOnTheDummyDriver) {
    TestSupport::TempDir dir;
    const auto file = dir.path() / "blip.wav";
    TestSupport::WriteFile(file, Wav(44100, 2, 4410));
    // SDL reads this variable when audio is opened, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = Engine::SdlAudioBackend::Open(error);
    ASSERT_TRUE(backend) << error;
    auto clip = Engine::AudioClip::Load(file);
    auto looping = backend->Start(clip, 0.5f, true);
    auto once = backend->Start(clip, 0.5f, false);
    ASSERT_NE(looping, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(backend->IsPlaying(looping));
    backend->Stop(looping);
    EXPECT_FALSE(backend->IsPlaying(looping));
    // A clip made from just a name and a length has no sound data to play, and Start answers with
    // 0, the id no started voice has.
    EXPECT_EQ(backend->Start(Engine::AudioClip::Create("no file", 1.0), 1.0f, false), 0u);
}
