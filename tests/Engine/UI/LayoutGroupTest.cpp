#include <gtest/gtest.h>

#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UiDrawList.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "tests/Engine/UI/UiTestSupport.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

struct LayoutCase {
    const char* what;
    bool vertical;
    TextAnchor alignment;
    RectOffset padding;
    float spacing;
    bool controlWidth, controlHeight;
    std::vector<Rect> expected;  // reference units from the group's top left, y down
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

// A 600 x 400 group with children of 100 x 50, 200 x 80 and 50 x 50.
const LayoutCase kCases[] = {
    {"row from the top left", false, TextAnchor::UpperLeft, {20, 0, 30, 0}, 10, false, false,
     {{20, 30, 100, 50}, {130, 30, 200, 80}, {340, 30, 50, 50}}},
    {"row centred", false, TextAnchor::MiddleCenter, {}, 10, false, false,
     {{115, 175, 100, 50}, {225, 160, 200, 80}, {435, 175, 50, 50}}},
    {"row to the lower right inside padding", false, TextAnchor::LowerRight, {0, 10, 0, 20}, 10, false, false,
     {{220, 330, 100, 50}, {330, 300, 200, 80}, {540, 330, 50, 50}}},
    {"column centred at the top", true, TextAnchor::UpperCenter, {}, 5, false, false,
     {{250, 0, 100, 50}, {200, 55, 200, 80}, {275, 140, 50, 50}}},
    {"column sizing its children", true, TextAnchor::UpperLeft, {10, 10, 10, 10}, 10, true, true,
     {{10, 10, 580, 120}, {10, 140, 580, 120}, {10, 270, 580, 120}}},
    {"row sharing its width", false, TextAnchor::MiddleLeft, {}, 0, true, false,
     {{0, 175, 200, 50}, {200, 160, 200, 80}, {400, 175, 200, 50}}},
};

class LayoutGroupTest : public ::testing::TestWithParam<LayoutCase>, public TestSupport::UiFixture {
protected:
    // Builds the group with its three children (plus an inactive one and a
    // shrunken one that must not disturb the line).
    LayoutGroup* Build(const LayoutCase& c) {
        group = Widget("group", nullptr, {.5f, .5f}, {.5f, .5f}, {37, -11}, {600, 400});
        LayoutGroup* g = c.vertical ? static_cast<LayoutGroup*>(group->gameObject().AddComponent<VerticalLayoutGroup>())
                                    : group->gameObject().AddComponent<HorizontalLayoutGroup>();
        g->childAlignment = c.alignment;
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childControlWidth = c.controlWidth;
        g->childControlHeight = c.controlHeight;
        // Children start with odd anchors and pivots; the group must not care.
        children.push_back(Widget("a", &group->gameObject(), {1, 0}, {1, 0}, {5, 5}, {100, 50}, {0, 0}));
        Widget("hidden", &group->gameObject(), {0, 0}, {0, 0}, {}, {300, 300})->gameObject().SetActive(false);
        children.push_back(Widget("b", &group->gameObject(), {.5f, .5f}, {.5f, .5f}, {}, {200, 80}, {.5f, .5f}));
        children.push_back(Widget("c", &group->gameObject(), {0, 1}, {0, 1}, {}, {50, 50}, {1, 1}));
        children[1]->transform().SetLocalScale({0.5f, 0.5f, 1});
        return g;
    }
    // A child's rectangle before its own scale, from the group's top left corner.
    Rect FromGroupCorner(const RectTransform* child) const {
        const float s = 0.5f;  // 540 x 960 window over the 1080 x 1920 reference
        Rect g = group->windowRect();
        Vector2 scale{child->transform().localScale().x, child->transform().localScale().y};
        Rect r = child->windowRect();
        Vector2 pivotPx{r.x + child->pivot().x * r.width, r.y + (1 - child->pivot().y) * r.height};
        float w = r.width / scale.x, h = r.height / scale.y;
        float left = pivotPx.x - child->pivot().x * w, top = pivotPx.y - (1 - child->pivot().y) * h;
        return {(left - g.x) / s, (top - g.y) / s, w / s, h / s};
    }

    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_P(LayoutGroupTest, LinesUpActiveChildren) {
    const LayoutCase& c = GetParam();
    LayoutGroup* g = Build(c);
    g->SetLayoutNow();
    for (size_t i = 0; i < children.size(); ++i) {
        Rect got = FromGroupCorner(children[i]);
        const Rect& want = c.expected[i];
        EXPECT_NEAR(got.x, want.x, 1e-2f) << children[i]->name();
        EXPECT_NEAR(got.y, want.y, 1e-2f) << children[i]->name();
        EXPECT_NEAR(got.width, want.width, 1e-2f) << children[i]->name();
        EXPECT_NEAR(got.height, want.height, 1e-2f) << children[i]->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGroupTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.what;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(LayoutRebuildTest, NestedGroupsAreLaidOutOuterFirstAndTheFrameKeepsThemFresh) {
    TestSupport::UiFixture ui;
    RectTransform* column = ui.Widget("column", nullptr, {.5f, .5f}, {.5f, .5f}, {}, {400, 400});
    auto* v = column->gameObject().AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    RectTransform* row = ui.Widget("row", &column->gameObject(), {.5f, .5f}, {.5f, .5f}, {}, {10, 100});
    auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    h->childAlignment = TextAnchor::UpperRight;
    RectTransform* cell = ui.Widget("cell", &row->gameObject(), {.5f, .5f}, {.5f, .5f}, {}, {100, 100});

    // The row only reaches the column's full width once the column has run,
    // so the cell's right alignment is right only if the outer group goes first.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    EXPECT_FLOAT_EQ(row->windowRect().width, 200);
    EXPECT_FLOAT_EQ(cell->windowRect().x + cell->windowRect().width, column->windowRect().x + 200);

    // A child added later is placed by the next frame's layout pass.
    RectTransform* second = ui.Widget("second", &column->gameObject(), {.5f, .5f}, {.5f, .5f}, {}, {10, 60});
    UiDrawList list;
    UiSystem::BuildDrawList(ui.scene, list);
    EXPECT_FLOAT_EQ(second->windowRect().y, row->windowRect().y + 50);
    EXPECT_FLOAT_EQ(second->windowRect().width, 200);
}

}  // namespace
