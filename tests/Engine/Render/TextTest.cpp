#include <gtest/gtest.h>

#include "Engine/Render/Fonts.h"
#include "Engine/Render/NullRenderer.h"
#include "Engine/Render/ScreenBatch.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Render/RenderTestSupport.h"

using namespace Engine;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { Fonts::Clear(); }
    void TearDown() override {
        Fonts::SetFontPath(Fonts::FindDefaultFont());
        Fonts::Clear();
    }
};

// Sizes that round to one cached size share its atlas, and a glyph is
// rasterised once however often it is drawn.
TEST_F(TextTest, AtlasesAreCachedPerSizeAndGlyphsRasterisedOnce) {
    FontAtlas* a = Fonts::Get(31.2f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Fonts::Get(32.0f), a);
    EXPECT_EQ(Fonts::BucketFor(31.2f), 32);
    EXPECT_NE(Fonts::Get(33.0f), a);
    EXPECT_NE(Fonts::Get(32.0f, true), a);  // heavy is its own font
    EXPECT_EQ(Fonts::atlasCount(), 3);

    TextLayout::Layout("LVL 12", 32, 32);
    int after = a->rasterisedGlyphs();
    EXPECT_EQ(after, 5);  // L, V, space, 1, 2
    for (int i = 0; i < 10; ++i) TextLayout::Layout("LVL 21", 32, 32);
    EXPECT_EQ(a->rasterisedGlyphs(), after);
}

// A size that grows every frame (a punch animation) cycles through a few
// atlases and never more than the cap.
TEST_F(TextTest, GrowingTextStaysWithinTheAtlasCap) {
    for (float px = 10; px < 400; px += 0.7f) TextLayout::Layout("7", px, px);
    EXPECT_LE(Fonts::atlasCount(), Fonts::kMaxAtlases);
    EXPECT_GT(Fonts::atlasCount(), 5);
}

TEST_F(TextTest, LinesAreAlignedAndStacked) {
    TextBlock left = TextLayout::Layout("WWWW\nI", 20, 20, 0.0f);
    TextBlock centred = TextLayout::Layout("WWWW\nI", 20, 20, 0.5f);
    ASSERT_EQ(left.quads.size(), 5u);
    EXPECT_EQ(left.lines, 2);
    EXPECT_GT(left.size.y, 35.0f);
    EXPECT_LT(left.size.y, 50.0f);
    // The short line moves right by half of what it lacks when centred, by
    // all of it when aligned right; the long line stays.
    TextBlock right = TextLayout::Layout("WWWW\nI", 20, 20, 1.0f);
    EXPECT_FLOAT_EQ(centred.quads[0].min.x, left.quads[0].min.x);
    EXPECT_FLOAT_EQ(right.quads[0].min.x, left.quads[0].min.x);
    float half = centred.quads[4].min.x - left.quads[4].min.x;
    float whole = right.quads[4].min.x - left.quads[4].min.x;
    EXPECT_GT(half, 10.0f);
    EXPECT_NEAR(whole, 2 * half, 1e-3f);
    EXPECT_LT(right.quads[4].max.x, right.size.x + 1.0f);
    EXPECT_GT(left.quads[4].min.y, left.quads[0].max.y - 5);  // the second line sits below the first
    EXPECT_GT(TextLayout::Measure("12345", 20).x, TextLayout::Measure("123", 20).x);
}

// A font that cannot be opened draws nothing and says so once; text still
// measures as lines of the asked height so layouts do not collapse.
TEST_F(TextTest, MissingFontDrawsNothing) {
    Fonts::SetFontPath("/nonexistent/font.ttf");
    testing::internal::CaptureStderr();
    TextBlock b = TextLayout::Layout("Hi", 30, 30);
    TextLayout::Layout("Hi", 30, 30);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.texture, nullptr);
    EXPECT_TRUE(b.quads.empty());
    EXPECT_FLOAT_EQ(b.size.y, 30);
    EXPECT_NE(err.find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_EQ(err.find("commute:"), err.rfind("commute:")) << err;
    ScreenBatch batch;
    batch.Text("Hi", {0, 0, 100, 40}, 30, Color::black());
    EXPECT_TRUE(batch.empty());
}

// World labels are counted with their glyphs; hidden or empty ones are not.
TEST_F(TextTest, LabelsAreCountedByTheNullRenderer) {
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
    NullRenderer r;
    auto* a = GameObject::Create("a")->AddComponent<TextLabel>();
    a->text = "LVL 5";
    auto* b = GameObject::Create("b")->AddComponent<TextLabel>();
    b->text = "";
    auto* c = GameObject::Create("c")->AddComponent<TextLabel>();
    c->text = "3";
    c->faceCamera = true;
    RenderView v = RenderView::Perspective({0, 5, -8}, Quaternion::Euler(30, 0, 0), 60, 0.1f, 100, 540, 960);
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().textLabels, 2);
    EXPECT_EQ(r.stats().glyphs, 5);  // L V L 5 and 3: the space has no ink
    c->gameObject().SetActive(false);
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().textLabels, 1);
}

}  // namespace

namespace {

// A label beyond its greatest depth is left out, and so is its size's atlas.
TEST_F(TextTest, ALabelFartherAheadThanItsMaxDepthIsNotDrawn) {
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
    NullRenderer r;
    RenderView v = RenderView::Perspective({0, 0, 0}, Quaternion::identity(), 60, 0.1f, 500, 540, 960);
    std::vector<TextLabel*> labels;
    for (float z : {10.0f, 30.0f, 60.0f, 120.0f}) {
        GameObject* g = GameObject::Create("n");
        g->transform().SetPosition({0, 0, z});
        auto* t = g->AddComponent<TextLabel>();
        t->text = "7";
        t->maxDepth = 40;
        labels.push_back(t);
    }
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().textLabels, 2);
    EXPECT_EQ(Fonts::atlasCount(), 2);
    for (TextLabel* t : labels) t->maxDepth = 0;
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().textLabels, 4);
}

}  // namespace
