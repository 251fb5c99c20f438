#include "Game/Scripts/Visuals/TrayVisual.h"

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::MeshPtr;

Engine::MaterialPtr TrayVisual::UnlockedMaterial() { return VisualMaterials::Surface("Base_Unlocked", BlockPalette::kBaseUnlocked, 10); }
Engine::MaterialPtr TrayVisual::LockedMaterial() { return VisualMaterials::Surface("Base_Locked", BlockPalette::kBaseLocked, 4); }

namespace {
MeshPtr PadMesh() {
    static MeshPtr m = [] {
        auto mesh = std::make_shared<Mesh>();
        // Three steps a corner and one for the bevel: seen from the board's
        // camera the pad is a few dozen pixels across. It lies on the
        // ground, which hides its underside.
        mesh->Append(MeshBuilder::Slab({0.92f, 0.12f, 1.08f}, 0.2f, 3, 0.04f, 1), ModelKit::At({0, -0.06f, 0}));
        return mesh;
    }();
    return m;
}

MeshPtr LockMesh() {
    static MeshPtr m = [] {
        ModelKit k;
        // The padlock is about twenty pixels tall: coarse curves read the same.
        // It stands on the pad, and its keyhole is a plate on the face toward the camera.
        // The shackle's bevel and the keyhole's depth would be below a pixel.
        k.Paint(MeshBuilder::Slab({0.3f, 0.24f, 0.12f}, 0.05f, 1, 0.05f, 1), ModelKit::At({0, 0.12f, 0}));
        k.Paint(MeshBuilder::Extrude(MeshBuilder::ArchOutline(0.22f, 0.22f, 0.05f, 5), 0.06f), ModelKit::At({0, 0.22f, 0}));
        k.Detail(MeshBuilder::Disc(0.03f, 6), ModelKit::At({0, 0.14f, -0.061f}, {-90, 0, 0}), Engine::Color::Hex(0x9a6b12));
        return k.Whole();
    }();
    return m;
}
}  // namespace

TrayVisual::Parts TrayVisual::Build(Engine::Transform& base) {
    Parts p;
    GameObject* pad = GameObject::Create("Surface", &base);
    p.surface = pad->AddComponent<Engine::MeshRenderer>(PadMesh(), UnlockedMaterial());
    p.surface->castShadows = false;
    p.surface->isStatic = true;

    p.lockIcon = GameObject::Create("Lock", &base);
    p.lockIcon->transform().SetLocalPosition({0, 0.0f, 0.33f});
    p.lockIcon->transform().SetLocalScale(Engine::Vector3::one() * 0.7f);
    // Leaning back until it faces the board's camera, which looks down at about 60 degrees.
    p.lockIcon->transform().SetLocalEulerAngles({-55, 0, 0});
    auto* lock = p.lockIcon->AddComponent<Engine::MeshRenderer>(LockMesh(), VisualMaterials::Surface("Lock", BlockPalette::kLock, 40));
    lock->SetSharedMaterials({VisualMaterials::Surface("Lock", BlockPalette::kLock, 40), VisualMaterials::Details()});
    lock->isStatic = true;

    auto label = [&](const char* name, float z, float size, Engine::Color color) {
        GameObject* g = GameObject::Create(name, &base);
        g->transform().SetLocalPosition({0, 0.004f, z});
        g->transform().SetLocalEulerAngles({90, 0, 0});  // lying on the pad, read from the board side
        auto* t = g->AddComponent<Engine::TextLabel>();
        t->characterSize = size;
        t->color = color;
        t->heavy = true;
        return t;
    };
    // As large as the pad allows: "LVL 11" spans nearly its width, and the
    // pad is a few dozen pixels across on a phone.
    p.levelText = label("UnlockLevel", 0.04f, 0.32f, BlockPalette::kLabel);
    p.priceText = label("UnlockPrice", -0.3f, 0.34f, BlockPalette::kPriceLabel);
    return p;
}
