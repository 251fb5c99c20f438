// The dimmed layer with a hole: what it puts in the draw list covers its own
// rectangle everywhere except inside the mask above it, rounded like the
// mask's image, and it is an ordinary image without a mask.
#include "Game/Scripts/UI/CutoutMaskUI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/UI/RectMask.h"
#include "Engine/UI/UiSystem.h"
#include "tests/Engine/UI/UiTestSupport.h"

namespace {

using Engine::Vector2;
using Engine::UI::UiRoundedRect;

// Whether the primitive lays colour on a window pixel: inside its rounded
// rectangle and, since its fill is clear, within its outline's width of the
// edge, and inside its clip.
bool Paints(const UiRoundedRect& r, Vector2 p) {
    if (r.clip.clipped && !r.clip.clip.Contains(p)) return false;
    const Vector2 c = r.rect.center();
    const float hx = r.rect.width * 0.5f, hy = r.rect.height * 0.5f, rad = r.cornerRadius;
    const float qx = std::fabs(p.x - c.x) - (hx - rad), qy = std::fabs(p.y - c.y) - (hy - rad);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float d = outside + std::min(std::max(qx, qy), 0.0f) - rad;
    const bool inOutline = d <= 0 && d > -r.outlineWidth && r.outlineColor.a > 0;
    const bool inFill = d <= 0 && r.color.a > 0;
    return inOutline || inFill;
}

TEST(CutoutMaskUITest, CoversItsRectangleExceptARoundedHoleShapedLikeTheMask) {
    TestSupport::UiFixture f;  // 540 x 960 window, canvas scale 0.5
    auto* hole = f.Widget("Hole", f.canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    hole->gameObject().AddComponent<Engine::UI::RectMask>();
    auto* shape = hole->gameObject().AddComponent<Engine::UI::Image>();
    shape->color = Engine::Color::clear();
    shape->cornerRadius = 100;  // 50 pixels
    auto* dimRect = f.Widget("Dim", &hole->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {8000, 8000});
    auto* dim = dimRect->gameObject().AddComponent<CutoutMaskUI>();
    dim->color = Engine::Color(0, 0, 0.2f, 0.5f);

    Engine::UI::UiDrawList list;
    Engine::UI::UiSystem::BuildDrawList(f.scene, list);
    // The mask's own clear image, then the layer over it.
    ASSERT_EQ(list.commands.size(), 2u);
    const UiRoundedRect& r = std::get<UiRoundedRect>(list.commands.back());
    EXPECT_FLOAT_EQ(r.outlineColor.a, 0.5f);

    // The hole is 200 x 200 pixels around the window's centre (270, 480).
    struct Point {
        Vector2 at;
        bool painted;
    };
    for (Point p : {Point{{270, 480}, false},   // the middle of the hole
                    Point{{175, 480}, false},   // inside, near its left edge
                    Point{{270, 385}, false},   // inside, near its top edge
                    Point{{174, 384}, true},    // inside the square but past the rounded corner
                    Point{{210, 420}, false},   // well inside the rounded corner
                    Point{{165, 480}, true},    // just left of the hole
                    Point{{5, 5}, true},        // the window's corners
                    Point{{535, 955}, true},
                    Point{{270, 100}, true}}) {
        SCOPED_TRACE(std::to_string(p.at.x) + "," + std::to_string(p.at.y));
        EXPECT_EQ(Paints(r, p.at), p.painted);
    }
}

TEST(CutoutMaskUITest, WithoutAMaskAboveItIsAPlainImage) {
    TestSupport::UiFixture f;
    auto* rect = f.Widget("Dim", f.canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* dim = rect->gameObject().AddComponent<CutoutMaskUI>();
    dim->color = Engine::Color(0, 0, 0, 0.5f);
    Engine::UI::UiDrawList list;
    Engine::UI::UiSystem::BuildDrawList(f.scene, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const UiRoundedRect& r = std::get<UiRoundedRect>(list.commands.front());
    EXPECT_TRUE(Paints(r, {270, 480}));
    EXPECT_FALSE(Paints(r, {50, 480}));
}

}  // namespace
