#include "Game/Scripts/Visuals/PassengerVisual.h"

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/BoardDecor.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"
#include "Game/Scripts/Visuals/ModelKit.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::MeshBuilder;

namespace {
// Figures are drawn half as large again as a person beside a car would be:
// at phone size a queue must tell its colours apart at a glance.
constexpr float kSize = 1.5f;
}  // namespace

Engine::MeshPtr PassengerVisual::FigureMesh() {
    static Engine::MeshPtr mesh = [] {
        ModelKit k;
        // A figure is some twenty pixels across: a six-sided ball stretched
        // upright makes the body, open underneath where it meets the ground,
        // and the head's underside is in the body.
        const float s = kSize;
        k.Paint(MeshBuilder::Sphere(0.115f * s, 6, 4, true), ModelKit::At({0, 0.16f * s, 0}, {}, {1, 1.3f, 0.9f}));
        k.Paint(MeshBuilder::Sphere(0.1f * s, 6, 4, true), ModelKit::At({0, 0.4f * s, 0}));
        // The eyes are set into the head: only their fronts show.
        for (float x : {-0.035f, 0.035f})
            k.Detail(MeshBuilder::Box(Engine::Vector3{0.03f, 0.045f, 0.02f} * s, MeshBuilder::kFront),
                     ModelKit::At(Engine::Vector3{x, 0.415f, 0.092f} * s), Engine::Color::Hex(0x2b2f3d));
        return k.Whole();
    }();
    return mesh;
}

Engine::MeshRenderer* PassengerVisual::Build(Engine::Transform& parent) {
    Engine::GameObject* figure = Engine::GameObject::Create("Figure", &parent);
    auto* r = figure->AddComponent<Engine::MeshRenderer>(FigureMesh(), VisualMaterials::Passenger(BlockColor::WHITE));
    r->SetSharedMaterials({VisualMaterials::Passenger(BlockColor::WHITE), VisualMaterials::Details()});
    r->castShadows = false;
    BoardDecor::BlobShadow(figure->transform(), Engine::Vector2{0.36f, 0.36f} * kSize, 0.25f);
    Engine::GameObject* sym = Engine::GameObject::Create("Symbol", &figure->transform());
    sym->transform().SetLocalPosition(Engine::Vector3{0, 0.2f, 0.118f} * kSize);
    sym->transform().SetLocalEulerAngles({-90, 0, 0});  // stands up on the chest, facing +z
    sym->transform().SetLocalScale(Engine::Vector3::one() * 0.13f * kSize);
    auto* sr = sym->AddComponent<Engine::MeshRenderer>();
    sr->castShadows = false;
    sr->SetEnabled(false);
    figure->AddComponent<ColorSymbolBadge>()->left = sr;
    return r;
}
