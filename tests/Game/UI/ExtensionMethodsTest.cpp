/*
 * Checks the helpers that attach press feedback to a button, by tapping it through the simulated
 * pointer. Each test calls a helper on the fixture's button, presses, lets time pass and reads the
 * scale, the callback counts and the haptic ticks. The button starts at scale 2 and not 1, so a
 * shrink that ignored the scale found at set-up would give a different number.
 */
#include "Game/Scripts/UI/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/PressRelay.h"
#include "Game/Scripts/UI/SelectionButton.h"
#include "tests/Game/UI/UiPlaySupport.h"

using namespace Engine;

namespace {

class ExtensionMethodsTest : public ::testing::Test, public TestSupport::UiPlayFixture {
protected:
    ExtensionMethodsTest() {
        UI::Image* img = Panel("RestartButton", {0, 0}, {400, 200});
        img->transform().SetLocalScale({2, 2, 2});
        button = img->gameObject().AddComponent<UI::Button>();
    }
    void Tap(float holdSeconds) {
        pointer.Press(on);
        Advance(holdSeconds);
        pointer.Release(on);
    }
    float scaleX() const { return button->transform().localScale().x; }

    UI::Button* button;
    const Vector2 on{270, 480};
};

TEST_F(ExtensionMethodsTest, BasicAttributesPulseTheButtonFromItsScaleAtSetUp) {
    int downs = 0;
    ExtensionMethods::ApplyBasicAttributes(*button, true, 0.1f, 0.2f, [&] { ++downs; });
    pointer.Press(on);
    Advance(0.1);
    EXPECT_NEAR(scaleX(), 1.8f, 1e-5f);
    EXPECT_NEAR(button->transform().localScale().z, 1.8f, 1e-5f);  // uniform
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(haptics(), 1u);
    pointer.Release(on);
    Advance(0.2);
    EXPECT_NEAR(scaleX(), 2, 1e-5f);
}

TEST_F(ExtensionMethodsTest, SettingUpAgainReplacesTheEarlierEntries) {
    int first = 0, second = 0;
    ExtensionMethods::ApplyBasicAttributes(*button, true, 0.1f, 0.2f, [&] { ++first; });
    ExtensionMethods::ApplyBasicAttributes(*button, false, 0.5f, 0.2f, [&] { ++second; });
    EXPECT_EQ(button->gameObject().GetComponents<UI::PressRelay>().size(), 1u);
    Tap(0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(haptics(), 0u);
    // Only the second set-up counts: 2 * (1 - 0.5) = 1. Tap returns without advancing time after
    // the release, so the button is still fully shrunk here.
    EXPECT_NEAR(scaleX(), 1, 1e-5f);
}

TEST_F(ExtensionMethodsTest, SelectionAttributesTickOnlyForSelectableButtons) {
    auto* sel = button->gameObject().AddComponent<SelectionButton>();
    std::vector<std::string> calls;
    for (bool selectable : {true, false}) {
        sel->isSelectable = selectable;
        // Ticks are counted per round, while the callback list keeps growing over both. If the
        // second set-up did not replace the first, the second tap would log extra entries.
        vibrator->calls.clear();
        ExtensionMethods::ApplySelectionAttributes(
            *sel, [&] { calls.push_back("push"); }, [&] { calls.push_back("release"); }, true, 0.25f, 0.2f);
        Tap(0.1);
        EXPECT_NEAR(scaleX(), 1.5f, 1e-5f) << selectable;  // shrinks, and the release does not grow it back
        Frame();
        EXPECT_EQ(haptics(), selectable ? 1u : 0u);
        // The next set-up reads the scale it finds. Left at 1.5, the second round would shrink to
        // 1.125 and miss the expected value.
        button->transform().SetLocalScale({2, 2, 2});
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"push", "release", "push", "release"}));
    EXPECT_THROW(ExtensionMethods::ApplySelectionAttributes(*sel, [] {}, nullptr, true, 0, 0.2f), std::invalid_argument);
}

}  // namespace
