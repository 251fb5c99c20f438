/*
 * Checks how a row of choice buttons and the scrolling strip that holds them share one pointer
 * press: movement below the threshold ends as a selection, movement past it drags the strip and
 * leaves the selection alone. The fixture links buttons, strip and window, initialises the strip
 * before the buttons, and starts each test with button 0 selected. The tests then drive the
 * pointer or call the buttons directly, let time pass, and read back selection flags, button
 * scales and the strip's position.
 */
#include "Game/Scripts/UI/SelectionButton.h"

#include <gtest/gtest.h>

#include "Engine/UI/RectMask.h"
#include "Game/Scripts/UI/SelectionGroupScrollRect.h"
#include "tests/Game/UI/UiPlaySupport.h"

using namespace Engine;

namespace {

// A 600-unit window on a 1500-unit strip holding three buttons 200 units
// apart, pressed through the real pointer path. The window is 300 px wide,
// centred at (270, 480); the strip starts at its left edge.
class SelectionButtonTest : public ::testing::Test, public TestSupport::UiPlayFixture {
protected:
    SelectionButtonTest() {
        UI::Image* view = Panel("Viewport", {0, 0}, {600, 200});
        view->gameObject().AddComponent<UI::RectMask>();
        content = Widget("Content", &view->gameObject(), {0, 0}, {0, 1}, {800, 0}, {1500, 0});
        content->gameObject().AddComponent<UI::Image>();
        strip = view->gameObject().AddComponent<SelectionGroupScrollRect>();
        strip->viewport = view->GetComponent<UI::RectTransform>();
        strip->content = content;
        strip->scrollThreshold = 30;
        std::vector<SelectionButton*> group;
        for (int i = 0; i < 3; ++i) {
            // The strip's centre starts 450 units right of the window's centre, so buttons at
            // -650, -450 and -250 sit at -200, 0 and 200. All three are inside the 600-unit window
            // and can be pressed without scrolling.
            UI::Image* img = Panel("Choice" + std::to_string(i), {-650.0f + 200 * i, 0}, {150, 150}, &content->gameObject());
            auto* b = img->gameObject().AddComponent<SelectionButton>();
            b->buttonIndex = i;
            b->_groupScrollRect = strip;
            group.push_back(b);
        }
        buttons = group;
        strip->Initialize();
        // Each button receives the whole group, so the list must be complete first; selecting one
        // can then clear the others.
        for (SelectionButton* b : buttons) b->Initialize(group);
        buttons[0]->Select();
        Advance(0.2);
    }
    // Read at the time of the call, so it follows a button when the strip has moved.
    Vector2 CentreOf(int i) const { return buttons[i]->GetComponent<UI::RectTransform>()->windowCenter(); }
    std::vector<bool> Selected() const {
        std::vector<bool> out;
        for (const SelectionButton* b : buttons) out.push_back(b->isSelected);
        return out;
    }
    // Press at `from`, move in steps to `to`, release there.
    void Drag(Vector2 from, Vector2 to) {
        pointer.Press(from);
        Advance(0.05);
        for (int s = 1; s <= 4; ++s) {
            pointer.MoveTo(Vector2::Lerp(from, to, s / 4.0f));
            Advance(0.05);
        }
        pointer.Release(to);
        Advance(0.2);
    }

    UI::RectTransform* content;
    SelectionGroupScrollRect* strip;
    std::vector<SelectionButton*> buttons;
};

TEST_F(SelectionButtonTest, TheStripStartsAtTheWindowsLeftEdgeWithItsWidthKept) {
    EXPECT_FLOAT_EQ(content->rect().width, 1500);
    EXPECT_FLOAT_EQ(content->offsetMin().x, 0);
    EXPECT_FLOAT_EQ(content->windowRect().x, strip->viewport->windowRect().x);
    // The limits are half the surplus width: (1500 - 600) / 2 = 450 to either side.
    EXPECT_FLOAT_EQ(strip->minScrollCoordX(), -450);
    EXPECT_FLOAT_EQ(strip->maxScrollCoordX(), 450);
    // A second initialisation changes nothing.
    content->SetAnchoredPosition({900, 0});
    strip->Initialize();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 900);
}

TEST_F(SelectionButtonTest, AShortPressSelectsAndDeselectsTheOthers) {
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    Vector2 at = CentreOf(1);
    Drag(at, at + Vector2{10, 5});  // under the threshold
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    EXPECT_NEAR(buttons[1]->transform().localScale().x, 1.15f, 1e-5f);
    EXPECT_NEAR(buttons[0]->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_FALSE(strip->isScrolling);
}

TEST_F(SelectionButtonTest, ALongPressDragsTheStripAndSelectsNothing) {
    // This is 450, the right-hand limit, so the drag goes left where there is room: 450 - 50 =
    // 400.
    const float before = content->pivotInParent().x;
    Vector2 at = CentreOf(1);
    pointer.Press(at);
    Advance(0.05);
    pointer.MoveTo(at + Vector2{-40, 0});  // past the threshold: the drag starts here
    Advance(0.05);
    pointer.MoveTo(at + Vector2{-90, 0});
    Advance(0.05);
    EXPECT_TRUE(strip->isScrolling);
    // 50 px of travel since the drag began; the strip follows the pointer's
    // pixels one for one in its own units.
    EXPECT_NEAR(content->pivotInParent().x, before - 50, 1e-3f);
    pointer.Release(at + Vector2{-90, 0});
    Advance(0.2);
    EXPECT_FALSE(strip->isScrolling);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
}

TEST_F(SelectionButtonTest, DraggingPastTheEndHoldsTheStripAtTheBorder) {
    struct Case {
        const char* what;
        float travel;  // window pixels
        float border;
    };
    // The strip starts at 450, so the first case pushes against a limit it already touches and
    // leaves button 1 in view for the second. There the first move of 31 passes the threshold of
    // 30, and the other 969 pixels ask for 450 - 969 = -519, which is held at -450.
    for (Case c : {Case{"far right", 600, 450}, Case{"far left", -1000, -450}}) {
        Vector2 at = CentreOf(1);
        pointer.Press(at);
        Advance(0.05);
        pointer.MoveTo(at + Vector2{c.travel > 0 ? 31.0f : -31.0f, 0});
        Advance(0.05);
        pointer.MoveTo(at + Vector2{c.travel, 0});
        Advance(0.05);
        EXPECT_FLOAT_EQ(content->pivotInParent().x, c.border) << c.what;
        pointer.Release(at + Vector2{c.travel, 0});
        Advance(0.2);
    }
}

TEST_F(SelectionButtonTest, AButtonThatIsNotSelectableIgnoresSelect) {
    // Button 0 must keep its selection: a refused Select may not clear the others either.
    buttons[2]->isSelectable = false;
    buttons[2]->Select();
    Advance(0.2);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    EXPECT_NEAR(buttons[2]->transform().localScale().x, 1, 1e-5f);
}

}  // namespace
