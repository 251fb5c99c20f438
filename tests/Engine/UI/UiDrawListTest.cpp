/*
 * Builds small widget trees in a 540 x 960 window and checks the draw commands that
 * UiSystem::BuildDrawList makes from them: opacity, order, scaled sizes and clipping. A test sets
 * up its widgets, mostly through Named, then either takes a list from Build and looks commands up
 * with Find, or compares sprite names in order through DrawnImages. The expected numbers rest on a
 * canvas scale of one half, so a 200-unit panel comes out 100 px wide.
 */
#include <gtest/gtest.h>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"
#include "Engine/UI/UiSystem.h"
#include "tests/Engine/UI/UiTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class UiDrawListTest : public ::testing::Test, public TestSupport::UiFixture {
protected:
    UiDrawList Build() {
        UiDrawList list;
        UiSystem::BuildDrawList(scene, list);
        return list;
    }
    // The drawn rectangles' sprite names stand for the images, in drawing order.
    std::vector<std::string> DrawnImages() {
        std::vector<std::string> out;
        // The range-for binds to a member of the returned list, which keeps the whole temporary
        // alive until the loop ends.
        for (const auto& cmd : Build().commands)
            if (auto* r = std::get_if<UiRoundedRect>(&cmd)) out.push_back(r->sprite);
        return out;
    }
    // The result points into the list passed in, so the caller must hold that list in a variable
    // for as long as it uses the pointer. The first match wins, and null means that nothing with
    // this sprite was drawn.
    const UiRoundedRect* Find(const UiDrawList& list, const std::string& sprite) {
        for (const auto& cmd : list.commands)
            if (auto* r = std::get_if<UiRoundedRect>(&cmd); r && r->sprite == sprite) return r;
        return nullptr;
    }
    // Giving the sprite the object's own name is what lets Find and DrawnImages tell the commands
    // apart.
    Image* Named(const std::string& name, GameObject* parent = nullptr) {
        Image* img = Panel(name, {0, 0}, {200, 200}, parent);
        img->sprite = name;
        return img;
    }
};

TEST_F(UiDrawListTest, GroupOpacitiesMultiplyDownTheTreeUntilAGroupIgnoresItsParents) {
    Image* outer = Named("outer");
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* middle = Named("middle", &outer->gameObject());
    middle->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* inner = Named("inner", &middle->gameObject());
    inner->color = Color(1, 1, 1, 0.8f);
    auto* fresh = Named("fresh", &middle->gameObject())->gameObject().AddComponent<CanvasGroup>();
    fresh->alpha = 0.9f;
    fresh->ignoreParentGroups = true;
    Image* offGroupChild = Named("offGroup", &outer->gameObject());
    CanvasGroup* disabled = offGroupChild->gameObject().AddComponent<CanvasGroup>();
    disabled->alpha = 0.1f;
    // A disabled group must not count at all: with its 0.1 applied, this image would come out at
    // 0.05 instead of 0.5.
    disabled->SetEnabled(false);

    UiDrawList list = Build();
    struct Want { const char* name; float alpha; };
    // Middle is 0.5 x 0.5 = 0.25, and inner multiplies that by its own colour's 0.8 to give 0.2.
    // Fresh drops both groups above it and keeps 0.9.
    for (Want w : {Want{"outer", 0.5f}, {"middle", 0.25f}, {"inner", 0.2f}, {"fresh", 0.9f}, {"offGroup", 0.5f}}) {
        const UiRoundedRect* r = Find(list, w.name);
        ASSERT_NE(r, nullptr) << w.name;
        EXPECT_NEAR(r->color.a, w.alpha, 1e-5f) << w.name;
    }
}

TEST_F(UiDrawListTest, FadedOutInactiveAndDisabledGraphicsAreLeftOut) {
    Named("shown");
    Named("faded")->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    Named("inactive")->gameObject().SetActive(false);
    Named("disabled")->SetEnabled(false);
    // A width of zero is enough to drop the image, although its height is still 50 units.
    Named("zeroSize")->GetComponent<RectTransform>()->SetSizeDelta({0, 50});
    EXPECT_EQ(DrawnImages(), std::vector<std::string>{"shown"});
}

TEST_F(UiDrawListTest, ParentsDrawBeforeChildrenAndCanvasesBySortOrder) {
    Image* a = Named("a");
    Named("a1", &a->gameObject());
    Named("b");
    GameObject* top = scene.CreateGameObject("TopCanvas");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortOrder = 10;
    Named("overlay", top);
    GameObject* under = scene.CreateGameObject("UnderCanvas");
    under->AddComponent<RectTransform>();
    under->AddComponent<Canvas>()->sortOrder = -1;
    Named("background", under);
    // A nested canvas with an order of its own leaves its parent's turn.
    Image* popup = Named("popup", &a->gameObject());
    // Popup is a child of "a" but is expected after "b", the root canvas's last image: its canvas
    // takes the turn for order 5, between the root and the overlay at 10.
    Canvas* nested = popup->gameObject().AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortOrder = 5;
    EXPECT_EQ(DrawnImages(), (std::vector<std::string>{"background", "a", "a1", "b", "popup", "overlay"}));
}

TEST_F(UiDrawListTest, SizesRadiiAndFontsScaleToTheWindow) {
    Image* img = Named("img");
    img->cornerRadius = 40;
    img->outlineWidth = 6;
    // The size becomes 200 x 30 px. The radius of 40 would scale to 20 px, so the cap of 15
    // applies, while the outline simply halves from 6 to 3.
    img->GetComponent<RectTransform>()->SetSizeDelta({400, 60});  // radius capped at half of 30 px
    Text* label = scene.CreateGameObject("label", &canvasObject->transform())->AddComponent<Text>();
    label->gameObject().AddComponent<RectTransform>()->SetSizeDelta({400, 100});
    label->text = "Level 3";
    label->fontSize = 64;
    label->bold = true;
    // The local scale multiplies the canvas scale: the font becomes 64 x 0.5 x 1.5 = 48 px and the
    // box 75 px high.
    label->gameObject().transform().SetLocalScale({1, 1.5f, 1});

    UiDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    const auto& r = std::get<UiRoundedRect>(list.commands[0]);
    EXPECT_FLOAT_EQ(r.cornerRadius, 15);
    EXPECT_FLOAT_EQ(r.outlineWidth, 3);
    const auto& t = std::get<UiTextRun>(list.commands[1]);
    EXPECT_EQ(t.text, "Level 3");
    EXPECT_FLOAT_EQ(t.fontSize, 64 * 0.5f * 1.5f);
    EXPECT_TRUE(t.bold);
    EXPECT_FLOAT_EQ(t.rect.height, 100 * 0.5f * 1.5f);
}

TEST_F(UiDrawListTest, MasksClipTheirDescendantsToTheIntersection) {
    Image* outer = Named("outer");
    outer->gameObject().AddComponent<RectMask>();  // 100 px square at the centre
    // The offset of 100 units moves this mask 50 px right, so it spans x 270 to 370. The outer one
    // spans 220 to 320, which leaves a strip 50 px wide from 270 and the full height from 430 to
    // 530.
    RectTransform* innerMask = Widget("innerMask", &outer->gameObject(), {.5f, .5f}, {.5f, .5f}, {100, 0}, {200, 200});
    innerMask->gameObject().AddComponent<RectMask>();
    Named("deep", &innerMask->gameObject());
    Image* gone = Named("gone", &outer->gameObject());
    gone->GetComponent<RectTransform>()->SetAnchoredPosition({1000, 0});  // wholly outside the mask

    UiDrawList list = Build();
    // A mask clips what lies below it in the tree, not the image on its own object.
    EXPECT_FALSE(Find(list, "outer")->clip.clipped);
    const UiRoundedRect* deep = Find(list, "deep");
    ASSERT_NE(deep, nullptr);
    ASSERT_TRUE(deep->clip.clipped);
    EXPECT_EQ(deep->clip.clip, Rect(270, 430, 50, 100));
    EXPECT_EQ(Find(list, "gone"), nullptr);
}

}  // namespace
