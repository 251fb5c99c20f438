/*
 * Checks how anchors, pivots, offsets and the canvas scale turn a rectangle in reference units
 * into window pixels. Tests build a small widget tree with a UI fixture, set layout values, and
 * read the result back through windowRect, position or the offsets. Anchors, offsets and positions
 * count y upward from the bottom, whereas window rectangles count it downward from the top, so
 * expected y values are flipped. The default window is half the reference size, so sizes there are
 * halved unless a parent adds its own scale.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Engine/UI/UiTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

// One placement to check, with the window and canvas match it needs. Where the anchors are apart
// on an axis, the size is added to the span between them: in the top strip, 1080 - 100 = 980
// units, or 490 pixels.
struct AnchorCase {
    const char* what;
    Vector2 window;
    // 0 takes the scale from the window's width, 1 from its height.
    float match;
    // Position and size are in reference units. For the bottom bar in 9:16 the pivot is 100 units,
    // or 50 pixels, above the window's bottom, at y 910. The 100 pixel height puts the top at 810,
    // and x is 270 - 100 = 170.
    Vector2 anchorMin, anchorMax, pos, size, pivot;
    Rect expected;  // window pixels, top left origin
};

// The reference canvas is 1080 x 1920. A 540 x 960 window (9:16) halves it;
// 540 x 1260 (9:21) matched on width also halves it and gives the canvas
// 2520 units of height, matched on height scales by 1260 / 1920.
const AnchorCase kAnchorCases[] = {
    {"centre 9:16", {540, 960}, 0, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {.5f, .5f}, {220, 455, 100, 50}},
    {"centre 9:21", {540, 1260}, 0, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {.5f, .5f}, {220, 605, 100, 50}},
    {"bottom bar 9:16", {540, 960}, 0, {.5f, 0}, {.5f, 0}, {0, 100}, {400, 200}, {.5f, 0}, {170, 810, 200, 100}},
    {"bottom bar 9:21", {540, 1260}, 0, {.5f, 0}, {.5f, 0}, {0, 100}, {400, 200}, {.5f, 0}, {170, 1110, 200, 100}},
    {"top strip 9:16", {540, 960}, 0, {0, 1}, {1, 1}, {0, -50}, {-100, 300}, {.5f, 1}, {25, 25, 490, 150}},
    {"top strip 9:21", {540, 1260}, 0, {0, 1}, {1, 1}, {0, -50}, {-100, 300}, {.5f, 1}, {25, 25, 490, 150}},
    {"right edge 9:21", {540, 1260}, 0, {1, .5f}, {1, .5f}, {-40, 0}, {80, 80}, {1, .5f}, {480, 610, 40, 40}},
    {"full with margins 9:16", {540, 960}, 0, {0, 0}, {1, 1}, {0, 0}, {-40, -80}, {.5f, .5f}, {10, 20, 520, 920}},
    {"full with margins 9:21", {540, 1260}, 0, {0, 0}, {1, 1}, {0, 0}, {-40, -80}, {.5f, .5f}, {10, 20, 520, 1220}},
    {"centre 9:21 matched on height", {540, 1260}, 1, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {.5f, .5f},
     {204.375f, 597.1875f, 131.25f, 65.625f}},
    {"left edge 9:21 matched on height", {540, 1260}, 1, {0, .5f}, {0, .5f}, {0, 0}, {200, 100}, {0, .5f},
     {0, 597.1875f, 131.25f, 65.625f}},
};

// GoogleTest finds this overload by argument type and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.what; }

// Holds no UI fixture of its own, because the window size comes from the case and is known only
// inside the test body.
class AnchoringTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoringTest, PlacesTheRectangleInWindowPixels) {
    const AnchorCase& c = GetParam();
    TestSupport::UiFixture ui(c.window);
    ui.canvas->matchWidthOrHeight = c.match;
    RectTransform* rt = ui.Widget("w", nullptr, c.anchorMin, c.anchorMax, c.pos, c.size, c.pivot);
    ExpectRect(rt->windowRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchoringTest, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "centre 9:16" becomes "centre_9_16". Names must also stay unique
                             // after the replacement.
                             std::string n = info.param.what;
                             // The cast in the loop matters because isalnum is undefined for
                             // negative char values.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(CanvasScaleTest, MatchBlendsWidthAndHeightInLogSpace) {
    // Twice as wide and eight times as tall as the reference: width says 2,
    // height says 8, halfway in log space is 4.
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({2160, 15360}, {1080, 1920}, 0), 2);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({2160, 15360}, {1080, 1920}, 1), 8);
    // The logs of 2 and 8 to base 2 are 1 and 3; their mean 2 gives 2^2 = 4. A plain average of
    // the factors would give 5.
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({2160, 15360}, {1080, 1920}, 0.5f), 4);
}

TEST(RectTransformTest, ParentScaleShrinksChildrenAroundThePivot) {
    TestSupport::UiFixture ui;
    RectTransform* parent = ui.Widget("parent", nullptr, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400});
    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    // Tucked into the parent's top right corner.
    RectTransform* child = ui.Widget("child", &parent->gameObject(), {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});
    // 400 units are 200 pixels in this window and 100 after the parent's own scale, centred on
    // (270, 480).
    ExpectRect(parent->windowRect(), {220, 430, 100, 100});
    // The child gets both factors, 100 * 0.5 * 0.5 = 25, and its right edge meets the parent's at
    // 320, so x is 295.
    ExpectRect(child->windowRect(), {295, 430, 25, 25});
}

TEST(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    TestSupport::UiFixture ui;
    RectTransform* rt = ui.Widget("w", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rt->SetOffsetMin({20, 40});
    // The minimum offset moves the left and bottom edges in by 10 and 20 pixels. The top stays at
    // 0, so the bottom edge shows up only in the height, 960 - 20 = 940.
    ExpectRect(rt->windowRect(), {10, 0, 530, 940});
    rt->SetOffsetMax({-20, -40});
    // Now the right and top edges move in by 10 and 20 pixels, while the left edge stays at 10 and
    // the bottom at 940.
    ExpectRect(rt->windowRect(), {10, 20, 520, 920});
    EXPECT_EQ(rt->offsetMin(), Vector2(20, 40));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, -40));
}

TEST(RectTransformTest, SetPositionPutsThePivotOnAScreenPointUnderAScaledParent) {
    TestSupport::UiFixture ui({540, 1260});
    RectTransform* parent = ui.Widget("parent", nullptr, {0, 0}, {0, 0}, {300, 500}, {400, 400});
    parent->transform().SetLocalScale({2, 2, 1});
    RectTransform* hand = ui.Widget("hand", &parent->gameObject(), {0, 1}, {0, 1}, {0, 0}, {50, 50}, {0.5f, 0});
    // The point is in window pixels, so it has to be converted back through the canvas scale, the
    // parent's scale of 2 and the top left anchor before it can be stored.
    hand->SetPosition({100, 200, 0});  // bottom left origin
    Vector3 p = hand->position();
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 200, 1e-3f);
    // The pivot sits on the bottom edge; the window rectangle runs y down.
    Rect r = hand->windowRect();
    // 200 pixels above the bottom of a 1260 pixel window is 1060 from the top.
    EXPECT_NEAR(r.y + r.height, 1260 - 200, 1e-3f);
    EXPECT_NEAR(r.center().x, 100, 1e-3f);
}

TEST(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    TestSupport::UiFixture ui;
    RectTransform* rt = ui.Widget("w", nullptr, {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 10});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
    // The anchors span half of the 1080 unit canvas, 540 units. The stored delta is what is
    // missing from that span, so a width of 300 needs -240.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300 - 540);
}

}  // namespace
