// The frame-rate counter and the two tap cursors.
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Cheats/CheatHandCursor.h"
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"
#include "Game/Scripts/Cheats/UIFps.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

// The rate is one over the frame time, cut down to a whole number: 1 / 0.03 = 33.3 reads 33. A
// frame time of zero has no rate, so it must show 0 instead of dividing. The last case proves that
// the number goes where {0} stands in the format, not at its end.
TEST(UIFpsTest, ShowsTheWholeFramesASecondOfTheLastFrame) {
    struct Case {
        float seconds;
        const char* format;
        const char* shown;
    } cases[] = {
        {0.02f, "Fps: {0}", "Fps: 50"},
        {1.0f / 60.0f, "Fps: {0}", "Fps: 59"},  // 59.99... as a float: never rounded up
        {0.03f, "Fps: {0}", "Fps: 33"},
        {0.0f, "Fps: {0}", "Fps: 0"},
        {0.01f, "{0} a second", "100 a second"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIFps::Format(c.format, c.seconds), c.shown) << c.seconds;
}

// The backend handed to Input is a member of this fixture, so the destructor has to take it out
// again before the member dies, or Input would keep a dangling pointer into the next test.
class CheatOverlayTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    CheatOverlayTest() { Engine::Input::SetBackend(&input); }
    ~CheatOverlayTest() override { Engine::Input::SetBackend(nullptr); }
    // Both components are in place before a test adds the cursor component to the same object.
    Engine::GameObject* Hand(const char* name) {
        Engine::GameObject* g = scene.CreateGameObject(name);
        g->AddComponent<Engine::UI::RectTransform>();
        g->AddComponent<Engine::UI::CanvasGroup>();
        return g;
    }
    Engine::Vector3 At(Engine::GameObject* g) { return g->GetComponent<Engine::UI::RectTransform>()->position(); }
    Engine::ScriptedInputBackend input;
};

TEST_F(CheatOverlayTest, TheCounterRefreshesOnlyOnEveryFifthFrame) {
    Engine::GameObject* g = scene.CreateGameObject("FpsCounter");
    auto* text = g->AddComponent<Engine::UI::Text>();
    auto* fps = g->AddComponent<UIFps>();
    fps->_text = text;
    // Stops one frame short of a multiple of five. From a count of 0 this steps through frames 1
    // to 4, each leaving the text empty, and the step after the loop is frame 5.
    while ((Engine::Time::frameCount() + 1) % 5 != 0) {
        Step(1, 0.02f);
        EXPECT_EQ(text->text, "") << "frame " << Engine::Time::frameCount();
    }
    Step(1, 0.02f);
    EXPECT_EQ(text->text, "Fps: 50");
    // This frame alone would read 100, so an unchanged 50 shows that the frames in between are
    // skipped.
    Step(1, 0.01f);
    EXPECT_EQ(text->text, "Fps: 50");
}

TEST_F(CheatOverlayTest, TheSecondHandFadesInUnderTheFingerAndOutWhenLifted) {
    Engine::GameObject* g = Hand("CheatHandCursorV2");
    auto* hand = g->AddComponent<CheatHandCursorV2>();
    hand->_cursor = g->GetComponent<Engine::UI::RectTransform>();
    auto* group = g->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);

    // Switched off, a touch shows nothing.
    input.TouchBegin(0, {100, 200});
    // Long enough for a whole fade, as the same 30 steps reach full alpha further down; a shorter
    // wait could pass with a fade just begun.
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    input.TouchEnd(0, {100, 200});
    Step(2);

    hand->SwitchVisibility();
    input.TouchBegin(0, {120, 300});
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    const Engine::Vector3 at = At(g);
    EXPECT_FLOAT_EQ(at.x, 120);
    // Touches count y from the opposite screen edge to the cursor's position, so 300 turns into
    // the height minus 300.
    EXPECT_FLOAT_EQ(at.y, static_cast<float>(Engine::Screen::height()) - 300);
    // The system taking the touch away is neither a press nor a release.
    input.TouchCancel(0, {120, 300});
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // The cancelled touch left the hand fully shown, so a fresh press and a real release are
    // needed to fade it out.
    input.TouchBegin(0, {10, 10});
    Step(1);
    input.TouchEnd(0, {10, 10});
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(CheatOverlayTest, TheFirstHandShowsWhileSwitchedOnAndShrinksUnderTheMouse) {
    Engine::GameObject* g = Hand("CheatHandCursor");
    auto* hand = g->AddComponent<CheatHandCursor>();
    hand->_cursor = g->GetComponent<Engine::UI::RectTransform>();
    hand->_pressedScale = 0.8f;
    hand->SwitchVisibility();
    EXPECT_TRUE(g->activeSelf());
    // No touches on a desktop: the mouse stands in for the finger.
    input.Press({200, 400});
    Step(30);
    // The scale is eased towards _pressedScale over several frames, hence the wait and the
    // tolerance.
    EXPECT_NEAR(g->transform().localScale().x, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(At(g).x, 200);
    input.Release({210, 400});
    Step(30);
    EXPECT_NEAR(g->transform().localScale().x, 1.0f, 1e-4f);
    hand->SwitchVisibility();
    EXPECT_FALSE(g->activeSelf());
}

}  // namespace
