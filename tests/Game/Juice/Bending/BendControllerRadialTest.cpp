/*
 * Checks that the bend controller turns its fields into global shader values and keywords on a
 * frame step, and that WorldBend reads a matching bend back from those globals. Setup builds a
 * main camera, a reference object and the controller; the tests then change fields, step the scene
 * and read the globals. Because the globals are shared beyond a single test, a state guard
 * surrounds the scene fixture.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/WorldBend.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "tests/Engine/Render/RenderTestSupport.h"

using namespace Engine;

namespace {

class BendControllerRadialTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* cam = GameObject::Create("Main Camera");
        cam->transform().SetPosition({1, 10, -6});
        cam->AddComponent<Camera>()->isMain = true;
        reference = GameObject::Create("Reference");
        reference->transform().SetEulerAngles({0, 90, 0});  // forward along +x
        auto* go = GameObject::Create("Bend");
        bend = go->AddComponent<BendControllerRadial>();
        bend->m_referenceDirection = reference;
        bend->m_curvature = 500;
        bend->m_xScale = 0.5f;
        bend->m_zScale = 2;
        bend->m_flatMargin = 3;
        bend->m_horizonWaveFrequency = 0.25f;
    }
    // Declared before the fixture, so it is built first and destroyed last.
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
    GameObject* reference = nullptr;
    BendControllerRadial* bend = nullptr;
};

TEST_F(BendControllerRadialTest, WritesTheGlobalsEveryFrameFromItsFields) {
    EXPECT_EQ(BendControllerRadial::Instance.Get(), bend);
    fixture.Step();
    EXPECT_TRUE(Shader::IsKeywordEnabled("BEND_ON"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("HORIZON_WAVES"));
    // The field is scaled down by 100000: 500 gives 0.005, and the later 100 and 700 give 0.001
    // and 0.007.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Curvature"), 0.005f);
    // No origin was given: the main camera is the origin.
    EXPECT_EQ(Shader::GetGlobalVector("_CurveOrigin"), (Vector4{1, 10, -6, 0}));
    Vector4 ref = Shader::GetGlobalVector("_ReferenceDirection");
    // Compared with a tolerance because turning by 90 degrees in floats can leave a tiny remainder
    // on z.
    EXPECT_NEAR(ref.x, 1, 1e-5f);
    EXPECT_NEAR(ref.z, 0, 1e-5f);
    EXPECT_EQ(Shader::GetGlobalVector("_Scale"), (Vector4{0.5f, 0, 2, 0}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FlatMargin"), 3);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_HorizonWaveFrequency"), 0.25f);

    // The shaders' model reads the same globals.
    WorldBend b = WorldBend::FromGlobals();
    EXPECT_TRUE(b.on);
    // The point is 19 units from the origin along x and level with it in z, well past the flat
    // margin of 3.
    EXPECT_GT(b.Drop({20, 0, -6}), 0.0f);

    bend->m_horizonWaves = true;
    bend->m_curvature = 100;
    fixture.Step();
    EXPECT_TRUE(Shader::IsKeywordEnabled("HORIZON_WAVES"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Curvature"), 0.001f);
}

// Switching the bend off keeps the values flowing but drops the keyword in
// the same frame; disabling the controller flattens the world.
TEST_F(BendControllerRadialTest, OffSwitchAndDisablingFlatten) {
    // One bent frame first, so the zeros checked at the end are really written by the disabling.
    fixture.Step();
    bend->EnableBending(false);
    bend->m_curvature = 700;
    fixture.Step();
    EXPECT_FALSE(Shader::IsKeywordEnabled("BEND_ON"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Curvature"), 0.007f);
    bend->EnableBending(true);
    fixture.Step();
    EXPECT_TRUE(Shader::IsKeywordEnabled("BEND_ON"));

    bend->SetEnabled(false);
    // No step comes between, so disabling must clear the globals at once rather than on the next
    // frame.
    EXPECT_EQ(Shader::GetGlobalFloat("_Curvature"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalVector("_CurveOrigin"), (Vector4{0, 0, 0, 0}));
    EXPECT_EQ(WorldBend::FromGlobals().Drop({20, 0, -6}), 0.0f);
}

}  // namespace
