#include <gtest/gtest.h>

#include <cstdio>
#include <stb_image.h>

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Render/ScreenBatch.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/WorldBend.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Render/RenderTestSupport.h"

#if COMMUTE_WITH_IMGUI
#include <imgui.h>

#include "Engine/ImGui/ImGuiLayer.h"
#endif

using namespace Engine;

namespace {

constexpr Color kClear = Color::Hex(0x204060);

bool Near(Color a, Color b, float tol = 0.04f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

std::string Str(Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f)", c.r, c.g, c.b);
    return buf;
}

class GLRendererTest : public TestSupport::GLTest {
protected:
    MeshRenderer* Cube(Vector3 at, Color color, float size = 1.0f, const char* shader = Material::kUnlit) {
        auto* go = GameObject::Create("cube");
        go->transform().SetPosition(at);
        auto mat = std::make_shared<Material>(shader);
        mat->color = color;
        return go->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box({size, size, size})), mat);
    }
    RenderView View() {
        // Looking down onto the board from behind, as the game's camera does.
        RenderView v = RenderView::Perspective({0, 8, -7}, Quaternion::Euler(50, 0, 0), 50, 0.3f, 100,
                                               drawableWidth(), drawableHeight());
        v.clearColor = kClear;
        return v;
    }
    Image Frame(const RenderView& v) {
        renderer->Render(&fixture.scene, v);
        Image img;
        EXPECT_TRUE(renderer->ReadPixels(img));
        return img;
    }
};

// The projected centre of each cube shows its colour, wherever it stands:
// the camera's world-to-screen maths and what GL draws agree.
TEST_F(GLRendererTest, CubeColourAtTheCamerasScreenPoint) {
    struct Case {
        Vector3 at;
        Color color;
    } cases[] = {{{0, 0, 0}, Color::Hex(0xff2020)},
                 {{1.6f, 0.5f, 1.0f}, Color::Hex(0x20ff40)},
                 {{-1.5f, -0.5f, -1.5f}, Color::Hex(0x3050ff)},
                 {{0.8f, 1.0f, 3.5f}, Color::Hex(0xffd020)}};
    Screen::SetSize(drawableWidth(), drawableHeight());
    auto* camGo = GameObject::Create("camera");
    camGo->transform().SetPosition({0.5f, 8, -7});
    camGo->transform().SetEulerAngles({50, -4, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 50;
    cam->backgroundColor = kClear;
    for (const auto& c : cases) Cube(c.at, c.color, 0.6f);
    Image img = Frame(SceneRenderer::ViewOf(*cam, drawableWidth(), drawableHeight()));
    for (const auto& c : cases) {
        Vector3 px = cam->WorldToScreenPoint(c.at);
        ASSERT_GT(px.x, 0);
        ASSERT_LT(px.x, img.width);
        Color got = img.At(static_cast<int>(px.x), static_cast<int>(px.y));
        EXPECT_TRUE(Near(got, c.color)) << "cube at " << c.at.x << "," << c.at.y << "," << c.at.z << " pixel "
                                        << px.x << "," << px.y << " is " << Str(got);
    }
    EXPECT_TRUE(Near(img.At(2, 2), kClear)) << Str(img.At(2, 2));
    Screen::Reset();
}

// Screen shapes: rounded corners leave the corner pixel to the scene, an
// outline runs inside the edge, and text puts ink inside its rectangle.
TEST_F(GLRendererTest, ScreenShapesAndTextOverTheScene) {
    RenderView v = View();
    Cube({0, 0, 0}, Color::Hex(0xff2020), 1.0f);
    ScreenBatch overlay;
    const Color panel = Color::Hex(0xffffff), ring = Color::Hex(0x2050e0), ink = Color::Hex(0x101010);
    overlay.RoundedRect({20, 20, 120, 80}, 24, panel, ring, 4);
    overlay.Text("88", {20, 20, 120, 80}, 48, ink);
    renderer->Render(&fixture.scene, v, &overlay);
    Image img;
    ASSERT_TRUE(renderer->ReadPixels(img));
    EXPECT_TRUE(Near(img.At(21, 21), kClear)) << "a rounded corner: " << Str(img.At(21, 21));
    EXPECT_TRUE(Near(img.At(80, 22), ring, 0.1f)) << Str(img.At(80, 22));
    EXPECT_TRUE(Near(img.At(30, 60), panel)) << Str(img.At(30, 60));
    int inked = 0;
    for (int y = 20; y < 100; ++y)
        for (int x = 20; x < 140; ++x) inked += Near(img.At(x, y), ink, 0.1f) ? 1 : 0;
    EXPECT_GT(inked, 150);
    // Nothing of the text outside its rectangle's band of lines.
    for (int x = 0; x < img.width; ++x) EXPECT_FALSE(Near(img.At(x, 140), ink, 0.1f));
    EXPECT_EQ(renderer->stats().screenQuads, 3);
}

// Flat shapes and text share draws; an image keeps one of its own, and a
// flat shape after it is not tinted by it.
TEST_F(GLRendererTest, FlatShapesAndTextShareDrawsImagesDoNot) {
    RenderView v = View();
    auto image = std::make_shared<Texture>(2, 2);
    for (size_t i = 0; i < image->pixels().size(); i += 4) {
        image->pixels()[i] = 250;
        image->pixels()[i + 1] = 200;
        image->pixels()[i + 2] = 20;
        image->pixels()[i + 3] = 255;
    }
    image->MarkChanged();
    const Color panel = Color::Hex(0xffffff), ink = Color::Hex(0x101010), chip = Color::Hex(0x20c040);
    ScreenBatch overlay;
    overlay.RoundedRect({20, 20, 200, 80}, 10, panel);
    overlay.Text("88", {20, 20, 120, 80}, 48, ink);
    overlay.RoundedRect({150, 40, 40, 40}, 4, chip);
    overlay.RoundedRect({20, 120, 100, 100}, 0, Color::white(), Color::clear(), 0, image);
    overlay.RoundedRect({40, 140, 30, 30}, 0, chip);
    EXPECT_EQ(overlay.draws.size(), 3u);
    renderer->Render(&fixture.scene, v, &overlay);
    Image img;
    ASSERT_TRUE(renderer->ReadPixels(img));
    EXPECT_TRUE(Near(img.At(170, 60), chip)) << Str(img.At(170, 60));
    EXPECT_TRUE(Near(img.At(100, 200), Color::Hex(0xfac814), 0.06f)) << Str(img.At(100, 200));
    EXPECT_TRUE(Near(img.At(55, 155), chip)) << Str(img.At(55, 155));
    int inked = 0;
    for (int y = 20; y < 100; ++y)
        for (int x = 20; x < 140; ++x) inked += Near(img.At(x, y), ink, 0.1f) ? 1 : 0;
    EXPECT_GT(inked, 150);
}

// An outline appears around the silhouette while "_Outline" is set and not at 0.
TEST_F(GLRendererTest, OutlineShowsOnlyWhenSet) {
    RenderView v = View();
    MeshRenderer* r = Cube({0, 0, 0}, Color::Hex(0xff2020), 1.0f);
    const Color outline = Color::Hex(0xffffff);
    r->material().SetColor("_OutlineColor", outline);
    // The first background pixel right of the cube's centre row.
    Vector3 c = v.WorldToPixel({0, 0, 0});
    Image plain = Frame(v);
    int y = static_cast<int>(c.y), edge = static_cast<int>(c.x);
    while (edge < plain.width && !Near(plain.At(edge, y), kClear)) ++edge;
    ASSERT_LT(edge, plain.width - 4);

    // Widths are authored for a 960-pixel-tall frame; this one is a third of that.
    r->material().SetFloat("_Outline", 9);
    Image outlined = Frame(v);
    EXPECT_TRUE(Near(outlined.At(edge + 1, y), outline, 0.15f)) << Str(outlined.At(edge + 1, y));
    EXPECT_TRUE(Near(outlined.At(edge + 12, y), kClear)) << "the outline is a thin line";

    r->material().SetFloat("_Outline", 0);
    Image off = Frame(v);
    EXPECT_TRUE(Near(off.At(edge + 1, y), kClear)) << Str(off.At(edge + 1, y));
}

// With the bend on, a far cube is drawn where WorldBend puts it, not where it stands.
TEST_F(GLRendererTest, BendMovesFarGeometryAsTheCpuModelSays) {
    RenderView v = View();
    const Vector3 far{0, 0, 9};
    Cube(far, Color::Hex(0x20ff40), 0.7f);
    Shader::SetGlobalVector("_CurveOrigin", {0, 0, 0, 0});
    Shader::SetGlobalVector("_ReferenceDirection", {0, 0, 1, 0});
    Shader::SetGlobalVector("_Scale", {1, 0, 1, 0});
    Shader::SetGlobalFloat("_Curvature", 0.03f);
    Shader::SetGlobalFloat("_FlatMargin", 2);
    Shader::EnableKeyword("BEND_ON");
    WorldBend bend = WorldBend::FromGlobals();
    ASSERT_GT(bend.Drop(far), 1.0f);
    Image bent = Frame(v);
    Vector3 drawn = v.WorldToPixel(bend.Apply(far));
    Vector3 flat = v.WorldToPixel(far);
    EXPECT_TRUE(Near(bent.At(static_cast<int>(drawn.x), static_cast<int>(drawn.y)), Color::Hex(0x20ff40)));
    EXPECT_TRUE(Near(bent.At(static_cast<int>(flat.x), static_cast<int>(flat.y)), kClear));

    Shader::DisableKeyword("BEND_ON");
    Image straight = Frame(v);
    EXPECT_TRUE(Near(straight.At(static_cast<int>(flat.x), static_cast<int>(flat.y)), Color::Hex(0x20ff40)));
}

// A lit cube under a shadowing light is darker where another cube shades it.
TEST_F(GLRendererTest, ShadowDarkensTheFloorUnderABlock) {
    RenderView v = View();
    auto* lightGo = GameObject::Create("light");
    lightGo->transform().SetRotation(Quaternion::Euler(90, 0, 0));  // straight down
    auto* light = lightGo->AddComponent<Light>();
    light->shadows = true;
    light->shadowStrength = 0.6f;
    MeshRenderer* floor = Cube({0, -0.55f, 0}, Color::Hex(0x808080), 1.0f, Material::kLit);
    floor->transform().SetLocalScale({8, 0.1f, 8});
    Cube({0, 1.5f, 1.5f}, Color::Hex(0x808080), 1.0f, Material::kLit);
    Image img = Frame(v);
    Vector3 under = v.WorldToPixel({0, -0.5f, 1.5f});
    Vector3 open = v.WorldToPixel({-2.5f, -0.5f, 1.5f});
    Color shaded = img.At(static_cast<int>(under.x), static_cast<int>(under.y));
    Color lit = img.At(static_cast<int>(open.x), static_cast<int>(open.y));
    EXPECT_LT(shaded.r + shaded.g + shaded.b, (lit.r + lit.g + lit.b) * 0.8f) << Str(shaded) << " vs " << Str(lit);
}

// The saved PNG holds the frame as read back.
TEST_F(GLRendererTest, ScreenshotWritesTheFrame) {
    RenderView v = View();
    Cube({0, 0, 0}, Color::Hex(0xff2020), 1.0f);
    Image img = Frame(v);
    std::string path = ::testing::TempDir() + "commute_shot.png";
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(path, &error)) << error;
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, img.width);
    EXPECT_EQ(h, img.height);
    Vector3 c = v.WorldToPixel({0, 0, 0});
    size_t at = (static_cast<size_t>(c.y) * w + static_cast<size_t>(c.x)) * 4;
    EXPECT_NEAR(data[at], 255, 10);
    EXPECT_NEAR(data[at + 1], 0x20, 10);
    stbi_image_free(data);
    std::remove(path.c_str());

    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace

// The kept picture of the scenery draws the same frame as drawing it all,
// hides what stands behind it, and never shows a stale scene: a change to a
// piece of scenery is on screen in the very frame it happens.
TEST_F(GLRendererTest, KeptSceneryPictureMatchesDrawingItAndFollowsChanges) {
    RenderView v = View();
    MeshRenderer* floor = Cube({0, -0.6f, 0}, Color::Hex(0x50c070), 1.0f, Material::kLit);
    floor->transform().SetLocalScale({6, 0.2f, 6});
    MeshRenderer* wall = Cube({1.2f, 1.0f, -1.2f}, Color::Hex(0xe0e0f0), 1.0f, Material::kLit);
    wall->transform().SetLocalScale({1.5f, 3, 0.4f});
    MeshRenderer* mover = Cube({-1.5f, 0.3f, 0}, Color::Hex(0xff2020), 0.8f);
    // A mark lying on the floor, blended over it: kept in the picture too.
    auto* markGo = GameObject::Create("mark");
    markGo->transform().SetPosition({-1.5f, -0.49f, 0});
    auto markPaint = std::make_shared<Material>(Material::kUnlit);
    markPaint->color = Color(1, 1, 1, 0.5f);
    markPaint->renderQueue = Material::kDecalQueue;
    MeshRenderer* mark = markGo->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Plane({1.5f, 1.5f})), markPaint);
    const std::vector<MeshRenderer*> scenery{floor, wall, mark};
    for (MeshRenderer* r : scenery) r->isStatic = true;

    auto drawnLive = [&] {
        for (MeshRenderer* r : scenery) r->isStatic = false;
        Image img = Frame(v);
        for (MeshRenderer* r : scenery) r->isStatic = true;
        return img;
    };
    auto settled = [&] {
        const long long reused = renderer->stillReuses();
        Image img;
        for (int i = 0; i < 3; ++i) img = Frame(v);
        EXPECT_GT(renderer->stillReuses(), reused) << "the picture was never reused";
        return img;
    };
    auto expectSame = [](const Image& a, const Image& b, const char* what) {
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        int differ = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) differ += Near(a.At(x, y), b.At(x, y), 0.01f) ? 0 : 1;
        EXPECT_EQ(differ, 0) << what;
    };

    // Moving pieces keep moving over the picture; the wall in front of the
    // mover's new place still hides it.
    Image first = settled();
    expectSame(first, drawnLive(), "a settled frame");
    auto at = [&](const Image& img, Vector3 world) {
        Vector3 px = v.WorldToPixel(world);
        return img.At(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    EXPECT_GT(at(first, {-1.1f, -0.49f, -0.5f}).r, at(first, {-1.1f, -0.49f, 1.6f}).r + 0.15f) << "the mark is missing";
    mover->transform().SetPosition({1.2f, 0.3f, 0});
    Image behind = settled();
    expectSame(behind, drawnLive(), "the mover behind the wall");
    Vector3 hidden = v.WorldToPixel({1.2f, 0.3f, 0});
    EXPECT_FALSE(Near(behind.At(static_cast<int>(hidden.x), static_cast<int>(hidden.y)), Color::Hex(0xff2020)));

    // A piece of scenery changes: the very next frame shows it, and so do
    // the frames that take the new picture.
    const Color repaint = Color::Hex(0x2040ff);
    wall->material().color = repaint;
    Vector3 wallPx = v.WorldToPixel({1.2f, 1.5f, -1.4f});
    auto wallColour = [&](const Image& img) { return img.At(static_cast<int>(wallPx.x), static_cast<int>(wallPx.y)); };
    const long long redrawn = renderer->stillRedraws();
    Image next = Frame(v);
    EXPECT_GT(renderer->stillRedraws(), redrawn);
    EXPECT_FALSE(Near(wallColour(next), Color::Hex(0xe0e0f0), 0.15f)) << Str(wallColour(next));
    expectSame(next, drawnLive(), "the frame the wall changed");
    Image after = settled();
    expectSame(after, next, "the new picture");
    wall->gameObject().SetActive(false);
    Image gone = Frame(v);
    EXPECT_FALSE(Near(wallColour(gone), wallColour(after), 0.05f)) << "a hidden piece stays in the picture";
}

#if COMMUTE_WITH_IMGUI
// The developers' widgets draw last into the frame, screenshots included,
// and leave the kept scenery picture to be reused as before.
TEST_F(GLRendererTest, DeveloperWidgetsDrawLastIntoTheFrameAndItsReadBack) {
    RenderView v = View();
    MeshRenderer* floor = Cube({0, -0.6f, 0}, Color::Hex(0x50c070), 1.0f, Material::kLit);
    floor->transform().SetLocalScale({6, 0.2f, 6});
    floor->isStatic = true;
    Image plain;
    for (int i = 0; i < 3; ++i) plain = Frame(v);

    std::string error;
    auto layer = ImGuiLayer::Create(*window, "", 13, error);
    ASSERT_TRUE(layer) << error;
    renderer->lateLayer = [&](const GLRenderer::LateLayerTarget& t) { layer->DrawInto(t); };
    const Color magenta = Color::Hex(0xff00ff);
    auto widgets = [&] {
        layer->BuildFrame([&] {
            ImGui::SetNextWindowPos({10, 10});
            ImGui::SetNextWindowSize({80, 60});
            ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(magenta.r, magenta.g, magenta.b, 1));
            ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::End();
            ImGui::PopStyleColor();
        });
    };
    const long long reused = renderer->stillReuses();
    Image with;
    for (int i = 0; i < 3; ++i) {
        widgets();
        with = Frame(v);
    }
    renderer->lateLayer = nullptr;
    EXPECT_GT(renderer->stillReuses(), reused) << "the widgets made the scenery draw again";
    EXPECT_TRUE(Near(with.At(50, 40), magenta)) << Str(with.At(50, 40));
    ASSERT_EQ(with.width, plain.width);
    int differ = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const bool underPanel = x >= 8 && x < 92 && y >= 8 && y < 72;
            if (!underPanel && !Near(with.At(x, y), plain.At(x, y), 0.01f)) ++differ;
        }
    EXPECT_EQ(differ, 0) << "pixels away from the widgets changed";
}
#endif
