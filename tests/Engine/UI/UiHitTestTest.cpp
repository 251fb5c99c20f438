/*
 * Checks which object UiHitTest reports at a window point and where it says a named element can be
 * pressed. Tests place panels with the fixture's helpers and ask through HitAt, or call Raycast,
 * RaycastAll and FindVisibleElementCenter directly. Positions are worked out at half scale from
 * the window's centre (270, 480), with canvas y pointing up and window y down. The two kinds of
 * query differ on faded elements: a ray still hits them, a search by name does not find them.
 */
#include <gtest/gtest.h>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiHitTest.h"
#include "tests/Engine/UI/UiTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class UiHitTestTest : public ::testing::Test, public TestSupport::UiFixture {
protected:
    // Turns a miss into the word "none", so that hits and misses can be compared as plain strings.
    std::string HitAt(Vector2 p) {
        GameObject* g = UiHitTest::Raycast(scene, p);
        return g ? g->name() : "none";
    }
    const Vector2 centre{270, 480};
};

TEST_F(UiHitTestTest, TopmostCatcherWinsAndTheOthersAreSkipped) {
    // Each case puts a full-size panel "top" over "bottom" and changes one
    // thing about the top one.
    struct Case {
        const char* what;
        std::function<void(Image& top)> change;
        const char* expected;
    };
    // Both panels are 200 px squares over the centre. Moving the top one by 500 units shifts it
    // 250 px, to x 420 to 620, clear of the point at 270. Sibling index 0 puts it before the
    // bottom panel, so that one ends up in front.
    const Case cases[] = {
        {"plain", [](Image&) {}, "top"},
        {"not a raycast target", [](Image& t) { t.raycastTarget = false; }, "bottom"},
        {"inactive", [](Image& t) { t.gameObject().SetActive(false); }, "bottom"},
        {"graphic disabled", [](Image& t) { t.SetEnabled(false); }, "bottom"},
        {"group lets raycasts through",
         [](Image& t) { t.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "bottom"},
        {"faded to nothing still catches",
         [](Image& t) { t.gameObject().AddComponent<CanvasGroup>()->alpha = 0; }, "top"},
        {"transparent colour still catches", [](Image& t) { t.color = Color::clear(); }, "top"},
        {"moved aside", [](Image& t) { t.GetComponent<RectTransform>()->SetAnchoredPosition({500, 0}); }, "bottom"},
        {"sent behind", [](Image& t) { t.gameObject().SetSiblingIndex(0); }, "bottom"},
    };
    for (const Case& c : cases) {
        // A new scene for each case means that no change has to be undone. Its constructor also
        // sets the window size that the centre point relies on.
        UiFixture fresh;
        fresh.Panel("bottom", {0, 0}, {400, 400});
        c.change(*fresh.Panel("top", {0, 0}, {400, 400}));
        GameObject* g = UiHitTest::Raycast(fresh.scene, centre);
        EXPECT_EQ(g ? g->name() : "none", c.expected) << c.what;
    }
}

TEST_F(UiHitTestTest, ChildrenLieOverParentsAndHigherCanvasesOverLowerOnes) {
    Image* parent = Panel("parent", {0, 0}, {600, 600});
    Panel("child", {0, 0}, {200, 200}, &parent->gameObject());
    EXPECT_EQ(HitAt(centre), "child");
    // The child spans x 220 to 320 and the parent 120 to 420, so x 170 meets the parent alone.
    EXPECT_EQ(HitAt({270 - 100, 480}), "parent");

    GameObject* popupCanvas = scene.CreateGameObject("Popups");
    popupCanvas->AddComponent<RectTransform>();
    popupCanvas->AddComponent<Canvas>()->sortOrder = 1;
    Panel("popup", {0, 0}, {100, 100}, popupCanvas);
    EXPECT_EQ(HitAt(centre), "popup");
    popupCanvas->GetComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(HitAt(centre), "child");

    std::vector<GameObject*> all = UiHitTest::RaycastAll(scene, centre);
    // The list runs from front to back: child, parent, then the popup, whose canvas now sorts
    // below the root.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "child");
    EXPECT_EQ(all[2]->name(), "popup");
}

TEST_F(UiHitTestTest, LabelsLetTheTapThroughAndMasksCutCatchersOff) {
    Image* button = Panel("button", {0, 0}, {300, 100});
    auto* label = scene.CreateGameObject("label", &button->transform())->AddComponent<Text>();
    // The label covers the whole button, so the hit on the button below shows that text does not
    // catch the pointer.
    label->gameObject().AddComponent<RectTransform>()->Stretch();
    label->text = "Play";
    EXPECT_EQ(HitAt(centre), "button");

    Image* viewport = Panel("viewport", {0, -300}, {200, 100});
    viewport->gameObject().AddComponent<RectMask>();
    // The viewport stops catching but goes on masking, so hits inside it can come only from the
    // strip.
    viewport->raycastTarget = false;
    Panel("wide", {0, 0}, {800, 100}, &viewport->gameObject());
    // Viewport: 100 x 50 px centred at (270, 630); the wide strip is clipped to it.
    EXPECT_EQ(HitAt({270, 630}), "wide");
    // Inside the strip, which spans x 70 to 470, but outside the viewport's 220 to 320.
    EXPECT_EQ(HitAt({400, 630}), "none");
}

TEST_F(UiHitTestTest, VisibleElementCentreSkipsWhatCannotBeSeen) {
    Panel("PlayButton", {100, -200}, {300, 100});
    // (100, -200) units is 50 px right and 100 px down from the centre, so (320, 580).
    EXPECT_EQ(UiHitTest::FindVisibleElementCenter(scene, "PlayButton"), Vector2(320, 580));
    EXPECT_FALSE(UiHitTest::FindVisibleElementCenter(scene, "NoSuchButton"));

    Image* hidden = Panel("RetryButton", {0, 0}, {300, 100});
    hidden->gameObject().SetActive(false);
    Image* faded = Panel("ContinueButton", {0, 0}, {300, 100});
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    Panel("Offscreen", {2000, 0}, {100, 100});
    for (const char* name : {"RetryButton", "ContinueButton", "Offscreen"})
        EXPECT_FALSE(UiHitTest::FindVisibleElementCenter(scene, name)) << name;

    // Two objects of one name: the one drawn on top is the one to press.
    Panel("RetryButton", {0, 300}, {300, 100});
    Panel("RetryButton", {0, -300}, {300, 100});
    // The inactive button of this name is passed over. Of the two visible ones the later sibling
    // lies on top, at y 480 + 150 = 630.
    EXPECT_EQ(UiHitTest::FindVisibleElementCenter(scene, "RetryButton"), Vector2(270, 630));
    canvas->SetEnabled(false);
    EXPECT_FALSE(UiHitTest::FindVisibleElementCenter(scene, "RetryButton"));
}

}  // namespace
