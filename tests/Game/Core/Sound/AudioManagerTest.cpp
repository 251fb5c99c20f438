/*
 * Drives the audio manager through plays, mixer snapshots and the master volume, against a backend
 * that records each voice. A play adds an AudioSource to the host and the source is removed when
 * the clip ends, so the tests count sources to see what sounds now and voices to see what was ever
 * started. They step the clock by hand to end plays and finish fades. Snapshot requests work on a
 * set of flags that carries over from one request to the next, and the master volume follows the
 * stored sound switch.
 */
#include "Game/Scripts/Core/Sound/AudioManager.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/PlayRandomSound.h"
#include "tests/Engine/Audio/AudioTestSupport.h"

using Engine::AudioClip;
using T = AudioMixerSnapshotType;

namespace {

class AudioManagerTest : public ::testing::Test, public TestSupport::AudioFixture {
protected:
    // The members with initialisers are ready before this body runs, so the mixer can already be
    // asked for its snapshots. Resume has no entry of its own, as it leads back to the Default
    // snapshot.
    AudioManagerTest() {
        manager = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->_masterMixer = mixer;
        manager->_snapshots = {{T::Default, mixer->FindSnapshot("Default")}, {T::Menu, mixer->FindSnapshot("Menu")}};
        host = Engine::GameObject::Create("Host");
    }
    size_t Sources(Engine::GameObject* on = nullptr) const {
        return (on ? on : host)->GetComponents<Engine::AudioSource>().size();
    }
    float MasterDb() const {
        // Starts at a value that none of the tests expect, so a failed lookup cannot look like a
        // real volume.
        float v = 99;
        EXPECT_TRUE(mixer->GetFloat("masterVolume", v));
        return v;
    }

    // Must stay above sfx: members are initialised in the order they are declared, and sfx is
    // looked up in this mixer.
    std::shared_ptr<Engine::AudioMixer> mixer = TestMixer();
    std::shared_ptr<Engine::AudioMixerGroup> sfx = mixer->FindGroup("SFX");
    AudioManager* manager;
    Engine::GameObject* host;
};

}  // namespace

TEST_F(AudioManagerTest, CapsLimitPlaysOfOneClipInTheSameFrame) {
    struct Case {
        const char* what;
        int entryLimit;  // -1: no entry for the clip
        int defaultLimit;
        int plays;
        size_t started;
    };
    // A default of 0 means no cap, so the last row starts both plays. An entry of 0 is different:
    // it still lets one play through. In the third row the entry's 1 beats the default's 4, and
    // one of three plays starts.
    const Case cases[] = {
        {"own cap of 2", 2, 0, 3, 2},
        {"default cap of 3", -1, 3, 5, 3},
        {"own cap wins over the default", 1, 4, 3, 1},
        {"a cap of 0 still lets the first play", 0, 5, 3, 1},
        {"no cap at all", -1, 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager and host for each case keep earlier plays out of the counts.
        auto* m = Engine::GameObject::Create("Manager")->AddComponent<AudioManager>();
        auto* h = Engine::GameObject::Create("Host");
        auto clip = AudioClip::Create("tap", 1.0);
        // The entry holds another clip object with the same name but a different length, so the
        // cap is found only if clips are matched by name.
        if (c.entryLimit >= 0) m->_audioClipLimits = {{AudioClip::Create("tap", 2.0), c.entryLimit}};
        m->_defaultSoundsLimit = c.defaultLimit;
        for (int i = 0; i < c.plays; ++i) m->Play(h, clip, sfx);
        EXPECT_EQ(Sources(h), c.started);
        EXPECT_EQ(m->PlayingCount(clip), static_cast<int>(c.started));
    }
}

TEST_F(AudioManagerTest, APlayThatEndsFreesItsPlaceUnderTheCap) {
    auto clip = AudioClip::Create("coin", 1.0);
    manager->_audioClipLimits = {{clip, 2}};
    manager->Play(host, clip, sfx);
    // The first play runs from 0 to 1.0 s and the second from 0.5 to 1.5 s. At 1.0 s one place is
    // free, the third play takes it until 2.0 s, and the last step ends both.
    StepSeconds(0.5);
    manager->Play(host, clip, sfx);
    manager->Play(host, clip, sfx);  // refused: two sound
    EXPECT_EQ(Sources(), 2u);
    StepSeconds(0.5);  // the first has ended and its source is gone
    EXPECT_EQ(Sources(), 1u);
    EXPECT_EQ(manager->PlayingCount(clip), 1);
    manager->Play(host, clip, sfx);
    manager->Play(host, clip, sfx);  // refused again
    EXPECT_EQ(Sources(), 2u);
    StepSeconds(1.0);
    EXPECT_EQ(Sources(), 0u);
    EXPECT_EQ(manager->PlayingCount(clip), 0);
    // Cleaning up after a play removes only the source; the host object must stay active and
    // alive.
    EXPECT_TRUE(host->activeSelf());
    EXPECT_FALSE(host->IsDestroying());
    // Three voices in all, each lasting the clip's second.
    ASSERT_EQ(backend->voices().size(), 3u);
    for (const auto& v : backend->voices()) EXPECT_NEAR(v.End() - v.start, 1.0, 1e-9);
}

TEST_F(AudioManagerTest, ClipsSharingANameShareTheCapButNotTheCount) {
    auto first = AudioClip::Create("pop", 1.0);
    auto second = AudioClip::Create("pop", 1.0);
    manager->_audioClipLimits = {{AudioClip::Create("pop", 1.0), 2}};
    // The default would let all six plays through, so the limit of 2 for each clip can only come
    // from the entry that shares their name. Two clips with two plays each give the four sources.
    manager->_defaultSoundsLimit = 10;
    for (int i = 0; i < 3; ++i) manager->Play(host, first, sfx);
    for (int i = 0; i < 3; ++i) manager->Play(host, second, sfx);
    EXPECT_EQ(manager->PlayingCount(first), 2);
    EXPECT_EQ(manager->PlayingCount(second), 2);
    EXPECT_EQ(Sources(), 4u);
}

TEST_F(AudioManagerTest, ASoundPlaysOnTheHostThroughItsGroup) {
    auto clip = AudioClip::Create("whoosh", 0.25);
    manager->Play(host, clip, mixer->FindGroup("Music"));
    auto* source = host->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->outputAudioMixerGroup->name(), "Music");
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_EQ(backend->voices()[0].clip, clip);
    // The Music group sits at -6 dB in the starting snapshot, a gain of about 0.5, which shows
    // that the voice went through the group it was given.
    EXPECT_NEAR(backend->voices()[0].gain, Engine::AudioMixer::DbToGain(-6), 1e-6);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAProfileAClipOrAHost) {
    SoundProfile empty;
    // The cast gives the null a type, so that the call goes to the overload that takes a profile
    // pointer.
    manager->Play(host, static_cast<const SoundProfile*>(nullptr));
    manager->Play(host, &empty);
    manager->Play(host, nullptr, sfx);
    manager->Play(nullptr, AudioClip::Create("tap", 1.0), sfx);
    EXPECT_EQ(Sources(), 0u);
    EXPECT_TRUE(backend->voices().empty());

    SoundProfile one;
    one._audioClips = {AudioClip::Create("tap", 1.0)};
    one._audioMixerGroup = sfx;
    // The same host and manager do play a complete profile, so the silence above came from the
    // missing pieces.
    manager->Play(host, &one);
    EXPECT_EQ(Sources(), 1u);
}

TEST_F(AudioManagerTest, SnapshotRequestsKeepTheirFlags) {
    // The rows run in order on one manager, and each builds on the flags left by the row before
    // it.
    struct Step {
        T request;
        T flagsAfter;
        const char* target;   // snapshot moved to after the request
        bool newTransition;   // a cross-fade started with this request
    };
    const Step steps[] = {
        {T::Resume, T::Default, "Default", false},  // Menu not set: nothing happens
        {T::Menu, T::Default | T::Menu, "Menu", true},
        {T::Default, T::Default | T::Menu, "Default", true},  // back to the mix, Menu stays set
        {T::Resume, T::Default, "Default", true},             // so Resume still fades once more
        {T::Resume, T::Default, "Default", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(AudioMixerSnapshotTypeName(s.request));
        // Longer than the half-second fade, so the progress is back at 1 before the request.
        // Otherwise an old fade could pass for a new one in the last check.
        StepSeconds(1.0);  // any earlier fade is over
        manager->SetState(s.request);
        EXPECT_EQ(manager->currentType(), s.flagsAfter);
        EXPECT_EQ(mixer->targetSnapshot()->name(), s.target);
        EXPECT_EQ(mixer->transitionProgress() < 1.0f, s.newTransition);
    }
}

TEST_F(AudioManagerTest, SnapshotsCrossFadeOverHalfASecond) {
    auto music = mixer->FindGroup("Music");
    manager->SetState(T::Menu);
    EXPECT_FLOAT_EQ(mixer->VolumeDb(*music), -6);
    StepSeconds(0.25);
    // Halfway in time is halfway in decibels: from -6 towards -26 the middle is -16, so the fade
    // runs on the decibel value and not on the gain.
    EXPECT_NEAR(mixer->VolumeDb(*music), -16, 0.05);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(mixer->VolumeDb(*music), -26);
    manager->SetState(T::Resume);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(mixer->VolumeDb(*music), -6);
}

TEST_F(AudioManagerTest, ASnapshotTypeWithoutAnEntryFailsAndChangesNothing) {
    manager->_snapshots = {{T::Default, mixer->FindSnapshot("Default")}};
    // A type with no entry at all is an error and throws, while an entry that holds no snapshot,
    // tried further down, is passed over quietly. In both cases the flags stay at Default.
    EXPECT_THROW(manager->SetState(T::Menu), std::invalid_argument);
    EXPECT_EQ(manager->currentType(), T::Default);
    EXPECT_EQ(mixer->transitionProgress(), 1.0f);

    manager->_snapshots = {{T::Default, nullptr}, {T::Menu, nullptr}};
    manager->SetState(T::Menu);  // an entry without a snapshot: nothing changes
    EXPECT_EQ(manager->currentType(), T::Default);
    EXPECT_EQ(mixer->targetSnapshot()->name(), "Default");
}

TEST_F(AudioManagerTest, MasterVolumeFollowsTheSoundSwitchFromTheFirstFrame) {
    PlayerPrefsManager::SetSoundEnabled(false);
    // The switch was stored before the manager's first frame, and this step applies it. Later
    // changes need no step, because they reach the mixer within the setter call.
    Step();
    EXPECT_EQ(MasterDb(), -80);
    PlayerPrefsManager::SetSoundEnabled(true);
    EXPECT_EQ(MasterDb(), 0);
    PlayerPrefsManager::SetSoundEnabled(false);
    EXPECT_EQ(MasterDb(), -80);

    // Muted plays still count and still end on time.
    auto clip = AudioClip::Create("tap", 0.5);
    manager->Play(host, clip, sfx);
    // By the usual formula -80 dB would be a gain of 0.0001, but a muted source has to be exactly
    // silent.
    EXPECT_EQ(host->GetComponent<Engine::AudioSource>()->EffectiveGain(), 0.0f);
    EXPECT_EQ(manager->PlayingCount(clip), 1);

    Engine::Destroy(&manager->gameObject());
    // The destroy has taken effect after this step, so the manager pointer must not be used below
    // it.
    Step();
    PlayerPrefsManager::SetSoundEnabled(true);  // nobody listens any more
    EXPECT_EQ(MasterDb(), -80);
    StepSeconds(0.5);  // the play outlived its manager and still cleans up
    EXPECT_EQ(Sources(), 0u);
}

TEST_F(AudioManagerTest, PlayOnSeparateObjectPlaysOnANewNamedObject) {
    auto clip = AudioClip::Create("jingle", 1.0);
    Engine::GameObject* object = manager->PlayOnSeparateObject(clip, sfx);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "jingle_Player");
    auto* source = object->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, clip);
}

TEST_F(AudioManagerTest, PlayRandomPicksAClipOfItsListThroughTheManager) {
    auto* random = Engine::GameObject::Create("Button")->AddComponent<PlayRandomSound>();
    random->PlayRandom();  // empty list: nothing
    EXPECT_TRUE(backend->voices().empty());
    auto a = AudioClip::Create("a", 0.1), b = AudioClip::Create("b", 0.1);
    random->_audioClips = {a, b};
    random->_audioMixerGroup = sfx;
    // With a cap of 1, a play is refused while the same clip still sounds. Each clip lasts 0.1 s
    // and the loop steps 0.2 s, so all 40 plays get through.
    manager->_defaultSoundsLimit = 1;
    std::set<std::string> heard;
    // With even odds, the chance that 40 picks miss one of the two clips is 1 in 2 to the power
    // 39, so no seed is needed.
    for (int i = 0; i < 40; ++i) {
        random->PlayRandom();
        StepSeconds(0.2);
    }
    for (const auto& v : backend->voices()) heard.insert(v.clip->name());
    EXPECT_EQ(backend->voices().size(), 40u);
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b"}));
}
