/*
 * Pins down who sees a change to a material: copies are independent, shared materials are looked
 * up by name and seen by their renderers, and a renderer that asks for its own material stops
 * following the shared one. The last test covers shader globals and keywords, which belong to no
 * material.
 */
#include <gtest/gtest.h>

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Render/RenderTestSupport.h"

using namespace Engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    // Declared before the scene fixture so that it is built first and destroyed last, outliving
    // the scene.
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
};

TEST_F(MaterialTest, CopyIsItsOwnInstance) {
    Material source(Material::kLit, "Vehicle");
    source.color = Color::Hex(0xff0000);
    source.SetFloat("_Outline", 0);
    source.SetInt("_StencilComp", 8);
    source.EnableKeyword("SHINY");
    MaterialPtr copy = source.Copy();
    EXPECT_EQ(copy->name, "Vehicle (Instance)");
    EXPECT_EQ(copy->GetInt("_StencilComp"), 8);
    EXPECT_TRUE(copy->IsKeywordEnabled("SHINY"));

    // Changes the copy and checks the source; the outline set on the source further down checks
    // the other direction.
    copy->SetFloat("_Outline", 3);
    copy->color = Color::Hex(0x00ff00);
    copy->SetInt("_StencilComp", 6);
    copy->DisableKeyword("SHINY");
    EXPECT_EQ(source.GetFloat("_Outline"), 0);
    EXPECT_EQ(source.color, Color::Hex(0xff0000));
    EXPECT_EQ(source.GetInt("_StencilComp"), 8);
    EXPECT_TRUE(source.IsKeywordEnabled("SHINY"));

    source.SetFloat("_Outline", 1);
    EXPECT_EQ(copy->GetFloat("_Outline"), 3);
    // The color field and the "_Color" property are two ways to read one value.
    EXPECT_EQ(source.GetColor("_Color"), source.color);
}

// A palette change reaches every renderer that uses the shared material, but
// not one that has taken its own instance.
TEST_F(MaterialTest, SharedMaterialsRecolourTheirUsers) {
    MaterialPtr red = Material::Shared("Vehicle_RED");
    // Asking again for a name returns the same object, while FindShared gives null for an unknown
    // name.
    EXPECT_EQ(Material::Shared("Vehicle_RED"), red);
    EXPECT_EQ(Material::FindShared("Vehicle_BLUE"), nullptr);
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>(mesh, red);
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>(mesh, red);
    // Calling material() is what gives b its own instance; sharedMaterial() reads without
    // splitting it off.
    b->material().SetFloat("_Outline", 3);
    EXPECT_TRUE(b->ownsMaterial());
    EXPECT_FALSE(a->ownsMaterial());

    Material palette(Material::kLit, "Palette red");
    palette.color = Color::Hex(0xe53935);
    palette.SetFloat("_Shininess", 40);
    // Copies into the existing object, so a's pointer stays valid and the name stays
    // "Vehicle_RED".
    red->CopyPropertiesFrom(palette);
    EXPECT_EQ(red->name, "Vehicle_RED");
    EXPECT_EQ(a->sharedMaterial()->color, Color::Hex(0xe53935));
    EXPECT_EQ(a->sharedMaterial()->GetFloat("_Shininess"), 40);
    EXPECT_NE(b->sharedMaterial()->color, Color::Hex(0xe53935));

    // Assigning a material again drops the instance, outline and all.
    b->SetSharedMaterial(red);
    EXPECT_FALSE(b->ownsMaterial());
    // The 3 went with the instance; red never had an outline set, so it reads 0.
    EXPECT_EQ(b->sharedMaterial()->GetFloat("_Outline"), 0);
}

TEST_F(MaterialTest, GlobalsAndKeywords) {
    int id = Shader::PropertyToID("_Curvature");
    EXPECT_EQ(Shader::PropertyToID("_Curvature"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_Curvature");
    // Expects 0 before anything is set here, so a value left by an earlier test would fail it.
    EXPECT_EQ(Shader::GetGlobalFloat(id), 0.0f);
    Shader::SetGlobalFloat(id, 0.005f);
    // Written by id and read by name: both reach the same value.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Curvature"), 0.005f);
    Shader::SetGlobalVector("_CurveOrigin", {1, 2, 3, 0});
    EXPECT_EQ(Shader::GetGlobalVector("_CurveOrigin"), (Vector4{1, 2, 3, 0}));
    EXPECT_FALSE(Shader::IsKeywordEnabled("BEND_ON"));
    Shader::SetKeyword("BEND_ON", true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("BEND_ON"));
    Shader::SetKeyword("BEND_ON", false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("BEND_ON"));
}

}  // namespace
