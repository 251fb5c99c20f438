/*
 * Presses a button through the simulated pointer and checks the feedback it gives: the scale
 * tween, the haptic tick and the tap sound. The fixture puts a CustomizableButton and a
 * ButtonScaler on one panel and gives the scaler a sound profile routed through a test mixer with
 * no real audio output. The pointer tests press, let time pass and then read the scale and the
 * counters, so their timings depend on the duration set in the fixture. The last test needs no
 * pointer and checks that wrapping the button in a holder leaves it in place on screen.
 */
#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/UI/Buttons/ButtonScaler.h"
#include "tests/Engine/Audio/AudioTestSupport.h"
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"
#include "tests/Game/UI/UiPlaySupport.h"

using namespace Engine;

namespace {

class ButtonScalerTest : public ::testing::Test, public TestSupport::UiPlayFixture {
protected:
    ButtonScalerTest() {
        UI::Image* img = Panel("PlayButton", {0, 0}, {400, 200});
        button = img->gameObject().AddComponent<CustomizableButton>();
        scaler = img->gameObject().AddComponent<ButtonScaler>();
        scaler->_scaleOnClick = {0.9f, 0.9f, 1};
        // The duration covers shrink and growth together, so each half takes 0.15 s, which is the
        // time the tests advance by.
        scaler->_duration = 0.3f;
        // Async tasks and audio are global state, so they are reset here and again in the
        // destructor to keep one test's sounds out of the next.
        Async::Reset();
        Audio::UseNullBackend();
        auto mixer = TestSupport::AudioFixture::TestMixer();
        auto* audio = scene.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        audio->_masterMixer = mixer;
        audio->_snapshots = {{AudioMixerSnapshotType::Default, mixer->FindSnapshot("Default")}};
        scaler->_tapSoundProfile = std::make_shared<SoundProfile>();
        scaler->_tapSoundProfile->_audioClips = {AudioClip::Create("Tap", 0.5)};
        scaler->_tapSoundProfile->_audioMixerGroup = mixer->FindGroup("SFX");
    }
    ~ButtonScalerTest() override {
        Async::Reset();
        Audio::Reset();
    }
    Vector3 scale() const { return scaler->transform().localScale(); }
    // Tap sounds playing on the button.
    size_t sounds() const { return scaler->gameObject().GetComponents<AudioSource>().size(); }

    CustomizableButton* button;
    ButtonScaler* scaler;
    // This point lies on the panel and the next one lies outside it. Moving between them is how a
    // test enters or leaves the button.
    const Vector2 on{270, 480};
    const Vector2 off{20, 20};
};

void ExpectScale(Vector3 got, Vector3 want, const char* when) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << when;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << when;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << when;
}

TEST_F(ButtonScalerTest, ATapShrinksTicksSoundsAndGrowsBackInHalfTheDurationEach) {
    pointer.Press(on);
    Advance(0.15);
    ExpectScale(scale(), {0.9f, 0.9f, 1}, "pressed");
    EXPECT_EQ(haptics(), 1u);
    EXPECT_EQ(sounds(), 1u);
    pointer.Release(on);
    Frame();  // the release is read at the start of this frame
    // The frame above has already used one fixed step of the growth, so only the rest of the 0.15
    // s is left to run.
    Advance(0.15 - Time::kFixedStep);
    ExpectScale(scale(), {1, 1, 1}, "released");
    EXPECT_FALSE(scaler->_pressed);
}

// The finger leaves 0.1 s into the 0.15 s shrink, so the return starts from a half-finished tween.
// Leaving restores the scale but keeps _pressed set until the release, and that is why coming back
// over the button does not shrink it or tick a second time.
TEST_F(ButtonScalerTest, SlidingOffReturnsAtOnceAndTheReleaseChangesNothing) {
    pointer.Press(on);
    Advance(0.1);
    pointer.MoveTo(off);
    Advance(0.15);
    ExpectScale(scale(), {1, 1, 1}, "after leaving");
    EXPECT_TRUE(scaler->_pressed);
    pointer.MoveTo(on);  // coming back does not press again
    Advance(0.1);
    ExpectScale(scale(), {1, 1, 1}, "back over it");
    pointer.Release(on);
    Advance(0.2);
    ExpectScale(scale(), {1, 1, 1}, "after release");
    EXPECT_EQ(haptics(), 1u);
    EXPECT_FALSE(scaler->_pressed);
}

TEST_F(ButtonScalerTest, ADisabledRelayGivesNoFeedback) {
    button->SetEnabled(false);
    pointer.Press(on);
    Advance(0.2);
    ExpectScale(scale(), {1, 1, 1}, "pressed while disabled");
    EXPECT_EQ(haptics(), 0u);
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(ButtonScalerTest, ScaleRunsOnUnscaledTime) {
    Time::SetTimeScale(0);
    pointer.Press(on);
    Advance(0.15);
    ExpectScale(scale(), {0.9f, 0.9f, 1}, "pressed with the game paused");
}

TEST_F(ButtonScalerTest, WrappingPutsTheButtonInAHolderThatTakesItsPlace) {
    auto* rt = scaler->GetComponent<UI::RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetAnchoredPosition({0, 300});
    Panel("Sibling", {0, 0}, {10, 10});
    const UI::Rect before = rt->windowRect();
    scaler->WrapWithParent();
    GameObject* holder = scaler->gameObject().parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "PlayButtonHolder");
    // The sibling was added after the button, so index 0 shows that the holder took over the
    // button's slot and was not appended at the end.
    EXPECT_EQ(holder->SiblingIndex(), 0);
    // The button now stretches over its holder, which carries the old placement, so the window
    // rectangle has to stay the same.
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rt->windowRect(), before);
}

}  // namespace
