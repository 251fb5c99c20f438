/*
 * Builds the board's scenery as objects created under a parent that the caller passes in, and
 * returns each object. Shapes of one fixed form (a chain link, the slot disc, the shadow quad) are
 * made on first use and shared by later calls, while the road, base and ground depend on their
 * arguments and get a mesh per call. Materials are requested by name. The pieces rely on matching
 * heights: the ground lies at the level where the board's base ends.
 */
#include "Game/Scripts/Visuals/BoardDecor.h"

#include <cmath>
#include <string>

#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::MeshPtr;
using Engine::MeshRenderer;
using Engine::Vector3;

// The root sits at the start of the bond, raised by 0.32, and its z axis is turned toward the end,
// so a link needs only a distance along z.
GameObject* BoardDecor::BondMarker(Engine::Transform& parent, Vector3 from, Vector3 to) {
    static MeshPtr link = std::make_shared<Mesh>(MeshBuilder::Torus(0.07f, 0.025f, 8, 4));
    GameObject* root = GameObject::Create("Bond", &parent);
    Vector3 d = to - from;
    float len = d.Magnitude();
    root->transform().SetLocalPosition(from + Vector3{0, 0.32f, 0});
    // Two points in the same place give no direction, and dividing by their distance would spoil
    // the rotation, so the root then keeps the one it has.
    if (len > 1e-4f) root->transform().SetLocalRotation(Engine::Quaternion::LookRotation(d / len));
    // Links alternate flat and upright along the chain.
    // A link is a few pixels long: coarse rings, a little longer, and so fewer of them.
    int n = std::max(2, static_cast<int>(std::round(len / 0.14f)));
    // Counting up to and including n puts a link on both ends. A bond of length 1 gives n = 7, so
    // eight links about 0.143 apart.
    for (int i = 0; i <= n; ++i) {
        GameObject* g = GameObject::Create("Link", &root->transform());
        g->transform().SetLocalPosition({0, 0, len * i / n});
        g->transform().SetLocalEulerAngles(i % 2 ? Vector3{0, 0, 90} : Vector3{0, 0, 0});
        g->transform().SetLocalScale({1, 1, 1.6f});
        g->AddComponent<MeshRenderer>(link, VisualMaterials::Surface("Bond", BlockPalette::kBond, 60));
    }
    return root;
}

// The body is centred at half the length, so it runs from z = 0 to the end. Its top is at -0.02,
// which is where the dashes begin; they rise 0.01 above it.
GameObject* BoardDecor::RoadSegment(Engine::Transform& parent, float length, float width) {
    ModelKit k;
    k.Paint(MeshBuilder::RoundedBox({width, 0.06f, length}, 0.03f, 1), ModelKit::At({0, -0.05f, length * 0.5f}));
    // A dash is 0.3 long with a gap of 0.3, and is added only if it ends before the road does. A
    // length of 2 gets three, starting at 0.25, 0.85 and 1.45; a length of 0.5 gets none.
    for (float z = 0.25f; z + 0.3f < length; z += 0.6f)
        // Plain boxes: a dash's rounding would be below a pixel.
        k.Detail(MeshBuilder::Box({0.07f, 0.01f, 0.3f}), ModelKit::At({0, -0.015f, z + 0.15f}),
                 BlockPalette::kRoadMark);
    GameObject* g = GameObject::Create("Road", &parent);
    auto* r = g->AddComponent<MeshRenderer>(k.Whole(), VisualMaterials::Surface("Road", BlockPalette::kRoad, 4));
    r->SetSharedMaterials({VisualMaterials::Surface("Road", BlockPalette::kRoad, 4), VisualMaterials::Details()});
    r->castShadows = false;
    r->isStatic = true;
    return g;
}

GameObject* BoardDecor::QueueSlot(Engine::Transform& parent) {
    // A flat disc a hair above the ground: the pale mark needs no sides.
    static MeshPtr ring = [] {
        auto m = std::make_shared<Mesh>();
        const int n = 16;
        // The centre is vertex 0, so the rim points are numbered 1 to 16.
        m->positions.push_back({0, 0.01f, 0});
        for (int i = 0; i < n; ++i) {
            float a = 2 * Engine::kPi * i / n;
            m->positions.push_back({std::cos(a) * 0.2f, 0.01f, std::sin(a) * 0.2f});
        }
        // The remainder closes the fan: the last triangle joins rim point 16 back to 1. The next
        // rim point comes before the current one, so the triangles face up like their normals.
        for (int i = 0; i < n; ++i)
            m->indices.insert(m->indices.end(), {0u, static_cast<uint32_t>(1 + (i + 1) % n), static_cast<uint32_t>(1 + i)});
        m->normals.assign(m->positions.size(), Vector3::up());
        m->colors.assign(m->positions.size(), Engine::Color::white());
        m->MarkChanged();
        return m;
    }();
    GameObject* g = GameObject::Create("Slot", &parent);
    Engine::MaterialPtr mat = Engine::Material::FindShared("Slot");
    // The queue is set only when the material is first made; later slots reuse it.
    if (!mat) {
        mat = VisualMaterials::Surface("Slot", BlockPalette::kSlot, 0, Engine::Material::kUnlit);
        mat->renderQueue = Engine::Material::kDecalQueue;
    }
    auto* r = g->AddComponent<MeshRenderer>(ring, mat);
    r->castShadows = false;
    r->isStatic = true;
    return g;
}

GameObject* BoardDecor::BoardBase(Engine::Transform& parent, Engine::Vector2 min, Engine::Vector2 max) {
    const float pad = 0.32f;
    // The limits are cell centres, so the 1 adds half a cell on each side before the padding.
    // Centres from 0 to 5 give a width of 6.64. The slab is centred at -0.3 and spans -0.45 to
    // -0.15, just under the tiles.
    Engine::Vector2 size{max.x - min.x + 1 + pad * 2, max.y - min.y + 1 + pad * 2};
    auto m = std::make_shared<Mesh>();
    // It stands on the ground: no underside, nor a bevel toward it.
    m->Append(MeshBuilder::Slab({size.x, 0.3f, size.y}, 0.45f, 4, 0.08f, 2),
              ModelKit::At({(min.x + max.x) * 0.5f, -0.3f, (min.y + max.y) * 0.5f}));
    GameObject* g = GameObject::Create("BoardBase", &parent);
    auto* r = g->AddComponent<MeshRenderer>(m, VisualMaterials::Surface("BoardBase", BlockPalette::kBoardBase, 8));
    r->castShadows = false;
    r->isStatic = true;
    return g;
}

GameObject* BoardDecor::BlobShadow(Engine::Transform& parent, Engine::Vector2 size, float darkness) {
    // A quad whose shader fades it from dark in the middle to clear at the
    // rim; the darkness is the material's, so every blob of one darkness
    // batches together.
    static MeshPtr disc = std::make_shared<Mesh>(MeshBuilder::Plane({1, 1}));
    // A darkness of 0.3 gives Blob_30. Values that agree in their whole hundredths share one
    // material, with the alpha it was first made with.
    const std::string name = "Blob_" + std::to_string(static_cast<int>(darkness * 100));
    Engine::MaterialPtr mat = Engine::Material::FindShared(name);
    if (!mat) {
        mat = VisualMaterials::Surface(name, Engine::Color(0.16f, 0.2f, 0.32f, darkness), 0, Engine::Material::kSoftDisc);
        mat->renderQueue = Engine::Material::kDecalQueue;
    }
    GameObject* g = GameObject::Create("Shadow", &parent);
    // Slightly above the parent's origin, so that the quad does not flicker against a surface at
    // that height.
    g->transform().SetLocalPosition({0, 0.006f, 0});
    g->transform().SetLocalScale({size.x, 1, size.y});
    g->AddComponent<MeshRenderer>(disc, mat)->castShadows = false;
    return g;
}

GameObject* BoardDecor::Ground(Engine::Transform& parent, float size) {
    GameObject* g = GameObject::Create("Ground", &parent);
    // The same height as the underside of the slab in BoardBase.
    g->transform().SetLocalPosition({0, -0.45f, 0});
    auto* r = g->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Plane({size, size})),
                                            VisualMaterials::Surface("Ground", BlockPalette::kGround, 0));
    r->castShadows = false;
    r->isStatic = true;
    return g;
}
