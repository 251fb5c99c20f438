/*
 * Checks the shipped sound files and the manager objects of the game scene against an audio
 * backend that the test can inspect. A shared fixture points the process-wide resource root at the
 * shipped assets and puts it back afterwards. One test loads the sound profiles straight from
 * disk; the other builds the managers into the fixture's scene, then follows the music from its
 * sources to the voice that plays, and steps the scene to see a settings change arrive there.
 */
#include "Game/Scenes/ManagerObjects.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Resources.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/Sound/MusicPlayer.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "tests/Engine/Audio/AudioTestSupport.h"

namespace {

// Climbs two levels from the fixtures directory, so moving that directory breaks the path.
const std::filesystem::path kShippedAssets = std::filesystem::path(COMMUTE_FIXTURES_DIR) / "../../assets";

// The base classes are built before this constructor body and destroyed after the destructor body,
// so the audio fixture is alive during both. Loaded profiles are forgotten on each side of the
// root change, so that none carries over from one root to the other.
struct ShippedAudioTest : ::testing::Test, TestSupport::AudioFixture {
    ShippedAudioTest() {
        Engine::Resources::SetRoot(kShippedAssets);
        SoundProfile::ForgetLoaded();
    }
    ~ShippedAudioTest() override {
        SoundProfile::ForgetLoaded();
        Engine::Resources::SetRoot("assets");
    }
};

}  // namespace

TEST_F(ShippedAudioTest, EveryShippedSoundProfileLoadsWithShortClips) {
    size_t profiles = 0;
    for (const auto& e : std::filesystem::directory_iterator(kShippedAssets / "Sounds/Profiles")) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        // Load takes a path below the resource root without its extension, hence the stem:
        // "Tap.json" would be asked for as "Sounds/Profiles/Tap".
        auto p = SoundProfile::Load("Sounds/Profiles/" + e.path().stem().string());
        ASSERT_TRUE(p->HasAudioClips());
        ASSERT_NE(p->_audioMixerGroup, nullptr);
        for (const auto& clip : p->_audioClips) {
            EXPECT_GT(clip->length(), 0.02);
            EXPECT_LT(clip->length(), 5.0);
            EXPECT_FALSE(clip->streamed());
        }
        ++profiles;
    }
    // Guards the loop above: a directory with no profiles would otherwise pass without checking
    // one.
    EXPECT_GE(profiles, 11u);
}

TEST_F(ShippedAudioTest, TheGameScenesManagersComeUpAndTheMusicStarts) {
    Commute::ManagerObjects::Build(scene.scene);
    ASSERT_TRUE(PlayerPrefsManager::Instance);
    ASSERT_TRUE(EzCheats::Instance);
    ASSERT_TRUE(HapticManager::Instance);
    ASSERT_TRUE(AudioManager::Instance);
    ASSERT_TRUE(MusicPlayer::Instance);
    ASSERT_EQ(MusicPlayer::Instance->orderedSources().size(), 3u);
    for (const auto& s : MusicPlayer::Instance->orderedSources()) {
        EXPECT_TRUE(s->clip->streamed());
        EXPECT_GE(s->clip->length(), 60.0);
        EXPECT_LE(s->clip->length(), 120.0);
        EXPECT_EQ(s->outputAudioMixerGroup->name(), "Music");
    }
    // Three tracks are set up, but just one may sound at a time.
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_TRUE(backend->voices()[0].clip->streamed());

    // The settings window's mix and back.
    AudioManager::Instance->SetState(AudioMixerSnapshotType::Menu);
    AudioManager::Instance->SetState(AudioMixerSnapshotType::Resume);
    // Resume is a request, not a resting state: after it the current type reads Default.
    EXPECT_EQ(AudioManager::Instance->currentType(), AudioMixerSnapshotType::Default);

    // Sound off mutes the music too, from the first frame.
    PlayerPrefsManager::SetSoundEnabled(false);
    Step(2);
    // Muting brings the gain to zero but keeps the voice, so index 0 must still exist here.
    EXPECT_EQ(backend->voices()[0].gain, 0.0f);
}
