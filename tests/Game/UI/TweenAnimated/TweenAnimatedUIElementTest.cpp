/*
 * Drives show and hide of a tween-animated element, and the fade, scale and translate animations
 * on their own, through the real frame loop. The fixture builds a switched-off panel whose element
 * refers to one fade for showing and another for hiding. The tests call Show, Hide or Play,
 * advance time in small frames and read back the alpha, scale, position or active flag. Time and
 * the tween list are global, so both are reset around each test. Two clocks matter: fades follow
 * unscaled time, while the delayed switch-off after Hide follows game time.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/UI/TweenAnimated/FadeAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/ScaleAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/TranslateAnimation.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

using namespace Engine;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;

namespace {

// Counts the OnShow and OnHide hooks, so a test can tell a call that took effect from one that was
// ignored.
class RecordingElement : public TweenAnimatedUIElement {
public:
    int shows = 0, hides = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};

// A panel that fades in from 0 and out to 0, under a parent, stepped by the
// real frame loop (updates, routines, tweens in their order).
class TweenAnimatedUIElementTest : public ::testing::Test {
protected:
    // The clock and tween list are cleared first because they outlive a single test.
    TweenAnimatedUIElementTest() {
        Time::Reset();
        Tweens::KillAll();
        parent = scene.CreateGameObject("Screen");
        parent->AddComponent<RectTransform>();
        GameObject* go = scene.CreateGameObject("Panel", &parent->transform());
        go->AddComponent<RectTransform>();
        group = go->AddComponent<CanvasGroup>();
        fadeIn = go->AddComponent<FadeAnimation>();
        // With an initial value set, each fade-in starts from alpha 0 wherever the group stands.
        // The fade-out sets none and so starts from the current alpha.
        fadeIn->_setInitial = true;
        fadeIn->_initialAlpha = 0;
        fadeIn->_targetAlpha = 1;
        fadeIn->_ease = Ease::Linear;
        fadeOut = go->AddComponent<FadeAnimation>();
        fadeOut->_targetAlpha = 0;
        fadeOut->_ease = Ease::Linear;
        element = go->AddComponent<RecordingElement>();
        element->_inAnimations = {fadeIn};
        element->_outAnimations = {fadeOut};
        go->SetActive(false);  // screens start switched off
    }
    // The destructor body runs before the members are destroyed, so the tweens are gone before the
    // scene whose objects they change.
    ~TweenAnimatedUIElementTest() override {
        Tweens::KillAll();
        Time::Reset();
    }
    // Runs frames covering `seconds` of unscaled time in steps of at most `step`.
    void Advance(double seconds, double step = 0.05) {
        // Repeated subtraction leaves rounding residue, and the small threshold keeps it from
        // adding one more tiny frame. Zero seconds runs no frame at all.
        while (seconds > 1e-9) {
            double dt = std::min(step, seconds);
            loop.RunFrame(static_cast<float>(dt));
            seconds -= dt;
        }
    }
    bool active() const { return element->gameObject().activeSelf(); }

    // The loop below is built from the scene, so the scene has to be declared first.
    Scene scene;
    FrameLoop loop{scene};
    GameObject* parent;
    CanvasGroup* group;
    FadeAnimation* fadeIn;
    FadeAnimation* fadeOut;
    RecordingElement* element;
};

// The fade lasts 0.3 s and is linear, so 0.15 s gives alpha 0.5. A restart by the second Show
// would put it back to 0, which the check straight after that call would catch.
TEST_F(TweenAnimatedUIElementTest, ShowSwitchesOnAndFadesInOnceEvenWhenCalledAgain) {
    element->Show();
    EXPECT_TRUE(active());
    EXPECT_TRUE(element->IsShown());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Advance(0.15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    element->Show();  // already shown: nothing restarts
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_EQ(element->shows, 1);
    Advance(0.15);
    EXPECT_NEAR(group->alpha, 1, 1e-5f);
}

// Checks when the object goes off for several delays. The entries at time 0 run no frame, so with
// a zero or negative delay the switch-off has to happen inside Hide itself.
TEST_F(TweenAnimatedUIElementTest, HideTimelines) {
    struct Case {
        const char* what;
        float hideDelay;
        std::vector<std::pair<double, bool>> activeAfter;  // (seconds since Hide, still on)
    };
    const Case cases[] = {
        {"default delay", 0.3f, {{0, true}, {0.29, true}, {0.3, false}}},
        {"no delay", 0, {{0, false}}},
        {"negative delay", -1, {{0, false}}},
        {"long delay", 1.0f, {{0.5, true}, {0.99, true}, {1.0, false}}},
    };
    for (const Case& c : cases) {
        element->_hideDelay = c.hideDelay;
        element->Show();
        Advance(0.5);
        // One element serves all the cases and its counter keeps growing, so the check is on the
        // difference.
        const int hidesBefore = element->hides;
        element->Hide();
        EXPECT_FALSE(element->IsShown()) << c.what;
        EXPECT_EQ(element->hides, hidesBefore + 1) << c.what;
        double at = 0;
        for (auto [t, on] : c.activeAfter) {
            // The times count from Hide, so only the part since the last check is advanced. Steps
            // of 0.01 s are fine enough to tell 0.29 from 0.3.
            Advance(t - at, 0.01);
            at = t;
            EXPECT_EQ(active(), on) << c.what << " at " << t;
        }
        // Outlasts the longest delay, so no waiting switch-off leaks into the next case.
        Advance(1.5);
        EXPECT_FALSE(active()) << c.what;
    }
}

// At half speed, 0.3 s of real time finishes the fade but is only 0.15 s of the 0.3 s switch-off
// delay. Another 0.3 s completes the delay.
TEST_F(TweenAnimatedUIElementTest, OutAnimationsRunOnUnscaledTimeWhileTheSwitchOffWaitsOnGameTime) {
    element->Show();
    Advance(0.5);
    Time::SetTimeScale(0.5f);
    element->Hide();
    Advance(0.3);
    EXPECT_NEAR(group->alpha, 0, 1e-5f);  // the fade ignored the slow clock
    EXPECT_TRUE(active());                // 0.15 s of game time so far
    Advance(0.3);
    EXPECT_FALSE(active());
}

TEST_F(TweenAnimatedUIElementTest, HidingAHiddenElementPlaysTheOutAnimationsAgain) {
    element->_hideDelay = 0;
    element->Show();
    Advance(0.5);
    element->Hide();
    EXPECT_FALSE(active());
    // A value other than 0 makes the repeated fade visible: half of the 0.3 s fade from 0.8 to 0
    // leaves 0.4.
    group->alpha = 0.8f;
    element->Hide();
    EXPECT_EQ(element->hides, 2);
    // The object is off, but its fade still runs on the group.
    Advance(0.15);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-3f);
}

// Under an inactive parent, Hide clears the shown state but starts no delayed switch-off. The
// panel's own flag therefore stays on, and the panel is active again once its parent returns.
TEST_F(TweenAnimatedUIElementTest, HideUnderAnInactiveParentLeavesTheOwnFlagOn) {
    element->Show();
    Advance(0.5);
    parent->SetActive(false);
    element->Hide();
    Advance(0.5);
    EXPECT_TRUE(active());
    EXPECT_FALSE(element->IsShown());
    parent->SetActive(true);
    Advance(0.5);
    EXPECT_TRUE(active());  // nothing was scheduled
}

// InstantHide still calls OnHide, but skips both the delay and the out animations, so alpha stays
// at 1.
TEST_F(TweenAnimatedUIElementTest, InstantHideIsImmediateAndSilent) {
    element->Show();
    Advance(0.5);
    element->InstantHide();
    EXPECT_FALSE(active());
    EXPECT_FALSE(element->IsShown());
    EXPECT_EQ(element->hides, 1);
    Advance(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1);  // no fade-out was started
}

// The two hides come 0.1 s apart, and their switch-offs would fall due 0.1 s and 0.2 s after the
// Show. Show must cancel both, not just the latest, or the panel would go off during the last
// second.
TEST_F(TweenAnimatedUIElementTest, ShowDuringAPendingHideCancelsTheSwitchOff) {
    element->Show();
    Advance(0.5);
    element->Hide();
    Advance(0.1);
    const float midFade = group->alpha;
    EXPECT_LT(midFade, 1);
    element->Hide();  // a second waiting switch-off
    Advance(0.1);
    element->Show();
    EXPECT_TRUE(element->IsShown());
    EXPECT_EQ(element->shows, 2);
    Advance(1.0);
    EXPECT_TRUE(active());
    EXPECT_NEAR(group->alpha, 1, 1e-5f);  // the fade-in took over from the fade-out
}

// Reuses the fixture for its scene, frame loop and clean tween list. The panel is never shown in
// these tests, so it adds no tweens of its own.
class TweenAnimationTest : public TweenAnimatedUIElementTest {};

TEST_F(TweenAnimationTest, ScaleFromTheFarEndPopsBackToRest) {
    GameObject* go = scene.CreateGameObject("Badge");
    go->AddComponent<RectTransform>();
    auto* scale = go->AddComponent<ScaleAnimation>();
    scale->_from = true;
    scale->Play();
    // Play puts the object at the far end, 0.9 of rest, at once. No frame has run yet, so nothing
    // is drawn at full size first.
    EXPECT_NEAR(go->transform().localScale().x, 0.9f, 1e-6f);
    EXPECT_NEAR(go->transform().localScale().z, 0.9f, 1e-6f);
    Advance(0.15);
    const float half = go->transform().localScale().x;
    EXPECT_GT(half, 0.9f);
    EXPECT_LT(half, 1.0f);
    Advance(0.15);
    EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenAnimationTest, PlayingAgainLeavesOnlyTheNewTween) {
    GameObject* go = scene.CreateGameObject("Badge");
    go->AddComponent<RectTransform>();
    auto* scale = go->AddComponent<ScaleAnimation>();
    scale->_ease = Ease::Linear;
    scale->Play();  // toward 0.9
    Advance(0.15);
    // Keeps a handle to the first tween, since the second Play replaces the one in the component.
    Tween first = scale->_tween;
    scale->_targetScaleMultiplier = 2;
    scale->Play();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Advance(0.3);
    // The multiplier applies to the rest scale of 1. Applied to the scale reached half way, 0.95,
    // it would end at 1.9.
    EXPECT_NEAR(go->transform().localScale().x, 2, 1e-5f);
}

// The start is rest plus offset, 50 - 200 = -150, and it is taken already in Play, before the
// delay. The 0.1 s delay and the 0.3 s slide then end together at 0.4 s.
TEST_F(TweenAnimationTest, TranslateFromTheOffsetSlidesBackToTheRestPosition) {
    GameObject* go = scene.CreateGameObject("Banner");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition({0, 50});
    auto* move = go->AddComponent<TranslateAnimation>();  // rest position taken now
    move->_offset = {0, -200, 0};
    move->_from = true;
    move->_delay = 0.1f;
    move->Play();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -150));
    Advance(0.1);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -150));  // still waiting out the delay
    Advance(0.3);
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(0, 50, 0));
}

// The borrowed group sits on the switched-off panel, and the fade reaches it all the same.
TEST_F(TweenAnimationTest, AFadeWithoutAGroupOfItsOwnUsesTheOneItIsGiven) {
    GameObject* go = scene.CreateGameObject("Hint");
    auto* fade = go->AddComponent<FadeAnimation>();
    fade->_canvasGroup = group;
    fade->_targetAlpha = 0.25f;
    group->alpha = 1;
    fade->Play();
    Advance(0.3);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-5f);
}

}  // namespace
