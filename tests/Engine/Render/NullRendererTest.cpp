#include <gtest/gtest.h>

#include "Engine/Render/Light.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/NullRenderer.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Render/RenderTestSupport.h"

using namespace Engine;

namespace {

class NullRendererTest : public ::testing::Test {
protected:
    MeshRenderer* Add(const MeshPtr& mesh, const MaterialPtr& mat, Transform* parent = nullptr) {
        auto* go = GameObject::Create("r", parent);
        return go->AddComponent<MeshRenderer>(mesh, mat);
    }
    const RenderStats& Frame() {
        renderer.Render(&fixture.scene, RenderView::Perspective({0, 5, -5}, Quaternion::Euler(45, 0, 0), 60, 0.1f,
                                                                 100, 540, 960));
        return renderer.stats();
    }
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
    NullRenderer renderer;
    MeshPtr box = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    MeshPtr ball = std::make_shared<Mesh>(MeshBuilder::Sphere(0.5f));
    MaterialPtr paint = std::make_shared<Material>();
};

// Renderers that share mesh and shader become one instanced draw; only the
// active, enabled ones count.
TEST_F(NullRendererTest, CountsWhatWouldBeDrawn) {
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(Add(box, paint));
    Add(ball, paint);
    const RenderStats& s = Frame();
    EXPECT_EQ(s.renderers, 6);
    EXPECT_EQ(s.drawCalls, 2);  // no light, so no shadow pass
    EXPECT_EQ(s.triangles, 5 * 12 + static_cast<int>(ball->triangleCount()));

    boxes[0]->SetEnabled(false);
    boxes[1]->gameObject().SetActive(false);
    Destroy(&boxes[2]->gameObject());
    fixture.Step();
    EXPECT_EQ(Frame().renderers, 3);

    boxes[0]->SetEnabled(true);
    EXPECT_EQ(Frame().renderers, 4);
}

// A renderer with a draw distance leaves the lists once its object is
// farther from the camera, whichever way; the others are drawn at any distance.
TEST_F(NullRendererTest, ADrawDistanceLeavesFarRenderersOut) {
    for (float z : {0.0f, 20.0f, -50.0f, 90.0f}) {
        MeshRenderer* r = Add(box, paint);
        r->transform().SetPosition({0, 0, z});
        r->drawDistance = 40;
    }
    MeshRenderer* always = Add(box, paint);
    always->transform().SetPosition({0, 0, 95});
    // The camera stands at (0, 5, -5): 0 and 20 are within reach, -50 and 90 are not.
    EXPECT_EQ(Frame().renderers, 3);
    always->drawDistance = 40;
    EXPECT_EQ(Frame().renderers, 2);
}

// The outline pass draws exactly the renderers whose material has "_Outline" > 0;
// setting it on one renderer's instance leaves the others that share the material alone.
TEST_F(NullRendererTest, OutlineFollowsEachRenderersOwnMaterial) {
    auto* a = Add(box, paint);
    auto* b = Add(box, paint);
    Add(box, paint);
    EXPECT_EQ(Frame().outlined, 0);
    a->material().SetFloat("_Outline", 3);
    b->material().SetFloat("_Outline", 3);
    const RenderStats& s = Frame();
    EXPECT_EQ(s.outlined, 2);
    EXPECT_EQ(paint->GetFloat("_Outline"), 0);
    // Two outline instances of the same mesh: one extra call, not two.
    EXPECT_EQ(s.drawCalls, 2);
    a->material().SetFloat("_Outline", 0);
    EXPECT_EQ(Frame().outlined, 1);
}

// Shadows cost a pass only with a shadowing light; non-casters stay out of it.
TEST_F(NullRendererTest, ShadowPassNeedsALightAndCasters) {
    Add(box, paint);
    Add(ball, paint)->castShadows = false;
    EXPECT_EQ(Frame().shadowCasters, 0);
    auto* light = GameObject::Create("sun")->AddComponent<Light>();
    EXPECT_EQ(Frame().shadowCasters, 0);  // a light draws no shadow map unless asked
    light->shadows = true;
    const RenderStats& s = Frame();
    EXPECT_EQ(s.shadowCasters, 1);
    EXPECT_EQ(s.drawCalls, 3);
    light->shadows = false;
    EXPECT_EQ(Frame().shadowCasters, 0);
}

// Transparent materials draw after the opaque ones, farthest first.
TEST_F(NullRendererTest, TransparentDrawsBackToFront) {
    auto glass = std::make_shared<Material>(Material::kTransparent);
    auto* nearOne = Add(box, glass);
    auto* farOne = Add(ball, glass);
    nearOne->transform().SetPosition({0, 0, -2});
    farOne->transform().SetPosition({0, 0, 6});
    const RenderStats& s = Frame();
    EXPECT_EQ(s.transparent, 2);
    const auto& list = renderer.lastDrawList();
    ASSERT_EQ(list.transparent.size(), 2u);
    EXPECT_EQ(list.transparent[0].mesh, ball.get());
    EXPECT_EQ(list.transparent[1].mesh, box.get());
    EXPECT_TRUE(list.opaque.empty());
}

// A renderer with more materials than submeshes draws the last submesh again
// for each extra material; one with a submesh per material draws each once.
TEST_F(NullRendererTest, OneDrawPerMaterialSlot) {
    auto two = std::make_shared<Mesh>();
    two->Append(MeshBuilder::Box({1, 1, 1}), Matrix4x4::Identity(), Color::white(), true);
    two->Append(MeshBuilder::Sphere(0.5f), Matrix4x4::Identity(), Color::white(), true);
    auto* r = Add(two, paint);
    r->SetSharedMaterials({paint, std::make_shared<Material>(Material::kUnlit)});
    EXPECT_EQ(Frame().triangles, static_cast<int>(two->triangleCount()));
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    r->SetSharedMaterials({paint, paint, paint});
    EXPECT_EQ(Frame().triangles, static_cast<int>(two->triangleCount() + ball->triangleCount()));
}

}  // namespace

namespace {

// Decals (blob shadows) draw after the opaque pass in merged batches, never
// in the shadow map, whatever their depth order.
TEST(DecalTest, DecalsBatchTogetherAndCastNothing) {
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
    NullRenderer renderer;
    auto blob = std::make_shared<Mesh>(MeshBuilder::Plane({1, 1}));
    auto shade = std::make_shared<Material>(Material::kTransparent);
    shade->renderQueue = Material::kDecalQueue;
    auto glass = std::make_shared<Material>(Material::kTransparent);
    auto box = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    for (int i = 0; i < 4; ++i) {
        auto* g = GameObject::Create("blob");
        g->transform().SetPosition({0, 0, static_cast<float>(i * 2)});
        g->AddComponent<MeshRenderer>(blob, shade);
        auto* pane = GameObject::Create("pane");
        pane->transform().SetPosition({0, 0, static_cast<float>(i * 2 + 1)});
        pane->AddComponent<MeshRenderer>(box, glass);
    }
    GameObject::Create("sun")->AddComponent<Light>()->shadows = true;
    renderer.Render(&fixture.scene, RenderView::Perspective({0, 5, -5}, Quaternion::Euler(45, 0, 0), 60, 0.1f, 100, 540, 960));
    const DrawList& list = renderer.lastDrawList();
    ASSERT_EQ(list.decal.size(), 1u);
    EXPECT_EQ(list.decal[0].instanceCount, 4u);
    EXPECT_EQ(list.transparent.size(), 1u);  // the panes share mesh and shader, back to front in one run
    EXPECT_EQ(renderer.stats().shadowCasters, 0);
}

}  // namespace
