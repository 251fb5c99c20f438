/*
 * Checks the volume arithmetic of a mixer whose groups form a tree. A group's own volume comes
 * from the current snapshot, or from an exposed parameter while one is set, and Gain multiplies
 * the volumes from the group up to the root. Snapshot fades move only as StepSeconds runs frames.
 * The last test feeds broken JSON to the loader and expects the error to give the path of the bad
 * field.
 */
#include "Engine/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "Engine/Platform/Resources.h"
#include "tests/Engine/Audio/AudioTestSupport.h"

using Engine::AudioMixer;

namespace {
// The bases are built before the mixer and destroyed after it, so the audio and tween state is
// fresh when the mixer is loaded.
struct AudioMixerTest : ::testing::Test, TestSupport::AudioFixture {
    std::shared_ptr<AudioMixer> mixer = TestMixer();
};
}  // namespace

TEST_F(AudioMixerTest, GainMultipliesDownTheGroupTree) {
    auto music = mixer->FindGroup("Music");
    auto master = mixer->master();
    EXPECT_NEAR(mixer->Gain(*music), AudioMixer::DbToGain(-6), 1e-6);
    // Decibels add where gains multiply: Music at -6 under Master at -6 gives -12, a gain of about
    // 0.25.
    ASSERT_TRUE(mixer->SetFloat("masterVolume", -6));
    EXPECT_NEAR(mixer->Gain(*music), AudioMixer::DbToGain(-12), 1e-6);
    EXPECT_NEAR(AudioMixer::DbToGain(-6), 0.501187f, 1e-5);
    // -80 counts as silence: the gain is exactly 0, not the 0.0001 the formula would give.
    ASSERT_TRUE(mixer->SetFloat("masterVolume", -80));
    EXPECT_EQ(mixer->Gain(*music), 0.0f);
    EXPECT_EQ(mixer->Gain(*master), 0.0f);
    // Music is a group, but no parameter of this name is exposed, so the call is refused.
    EXPECT_FALSE(mixer->SetFloat("musicVolume", 0));
}

TEST_F(AudioMixerTest, AnExposedParameterWinsOverSnapshots) {
    auto master = mixer->master();
    mixer->SetFloat("masterVolume", -80);
    mixer->FindSnapshot("Menu")->TransitionTo(0.5f);
    // One second outlasts the 0.5 second fade, so SFX has arrived at Menu's -20 while Master still
    // holds its parameter.
    StepSeconds(1);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("masterVolume", db));
    EXPECT_EQ(db, -80);
    EXPECT_EQ(mixer->VolumeDb(*mixer->FindGroup("SFX")), -20);
    // Without the parameter Master goes back to its snapshot volume, 0, since Menu lists none for
    // it.
    mixer->ClearFloat("masterVolume");
    EXPECT_EQ(mixer->VolumeDb(*master), 0);
}

TEST_F(AudioMixerTest, AChangeOfMindMidFadeStartsFromWhereTheMixIs) {
    auto sfx = mixer->FindGroup("SFX");
    mixer->FindSnapshot("Menu")->TransitionTo(1.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(mixer->VolumeDb(*sfx), -10, 0.2);
    const float from = mixer->VolumeDb(*sfx);
    mixer->FindSnapshot("Default")->TransitionTo(1.0f);
    // The new fade starts at the reached level of about -10, not at Menu's -20, so the volume does
    // not jump when the direction changes.
    EXPECT_FLOAT_EQ(mixer->VolumeDb(*sfx), from);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(mixer->VolumeDb(*sfx), 0);
}

TEST_F(AudioMixerTest, ABrokenMixerNamesItsField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"groups": []})", "m.json: groups: expected at least one group"},
        {R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "B"}]})",
         "m.json: groups[1].parent: expected the name of a group listed before this one"},
        {R"({"groups": [{"name": "Master", "volume": 30}]})", "m.json: groups[0].volume: expected decibels from -80 to 20"},
        {R"({"groups": [{"name": "Master"}], "exposed": {"masterVolume": "Main"}})",
         "m.json: exposed.masterVolume: expected the name of a group"},
        {R"({"groups": [{"name": "Master"}], "snapshots": [{"name": "Menu", "volumes": {"Music": -10}}]})",
         "m.json: snapshots[0].volumes.Music: expected a volume for a group of this mixer"},
        {R"({"groups": [{"name": "Master"}], "startSnapshot": "Menu"})",
         "m.json: startSnapshot: expected the name of a snapshot"},
    };
    for (const auto& c : cases) {
        try {
            AudioMixer::FromJson(nlohmann::json::parse(c.json), "m.json", "m");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Engine::ResourceError& e) {
            // Only a part of the text has to match, so the loader may put more around the field
            // path and the reason.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
