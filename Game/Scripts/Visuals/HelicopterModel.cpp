#include "Game/Scripts/Visuals/HelicopterModel.h"

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::MeshBuilder;
using Engine::Vector2;

namespace {
VehicleMeshes Build() {
    ModelKit k;
    // Twelve sides put corners on the middle line (the left/right cut then
    // splits no triangle); the ring around the bottom pole faces the ground.
    k.Paint(MeshBuilder::Sphere(0.25f, 12, 5, true), ModelKit::At({0, 0.34f, 0.04f}, {}, {1, 0.88f, 1.18f}));
    k.Paint(MeshBuilder::Capsule(0.065f, 0.5f, 8, 2), ModelKit::At({0, 0.4f, -0.34f}, {90, 0, 0}));
    std::vector<Vector2> fin = {{-0.06f, 0}, {0.06f, 0}, {0.07f, 0.18f}, {0.0f, 0.18f}};
    k.Paint(MeshBuilder::ExtrudeBeveled(fin, 0.04f, 0.01f, 1), ModelKit::At({0, 0.4f, -0.56f}, {0, 90, 0}));
    // The mast stands in the body; the glass bubble's underside is inside it too.
    k.Paint(MeshBuilder::Cylinder(0.07f, 0.05f, 0.1f, 8, MeshBuilder::kTop), ModelKit::At({0, 0.58f, 0.02f}));
    k.Detail(MeshBuilder::Sphere(0.2f, 8, 5, true), ModelKit::At({0, 0.38f, 0.14f}, {}, {1.0f, 0.72f, 0.85f}),
             BlockPalette::kGlass);
    for (float x : {-0.2f, 0.2f}) {
        k.Detail(MeshBuilder::Capsule(0.03f, 0.66f, 6, 2), ModelKit::At({x, 0.05f, 0.02f}, {90, 0, 0}), BlockPalette::kTyre);
        // Struts end inside the skid and the body.
        for (float z : {-0.12f, 0.16f})
            k.Detail(MeshBuilder::Cylinder(0.018f, 0.018f, 0.18f, 6, MeshBuilder::kNoFaces), ModelKit::At({x * 0.8f, 0.13f, z}, {0, 0, x > 0 ? 25.0f : -25.0f}),
                     BlockPalette::kTyre);
    }
    VehicleMeshes m;
    auto sides = k.Split();
    m.left = sides.left;
    m.right = sides.right;
    auto rotor = std::make_shared<Engine::Mesh>();
    // The blades are only ever seen from above.
    const unsigned blade = MeshBuilder::kAllFaces & ~MeshBuilder::kBottom;
    rotor->Append(MeshBuilder::Box({0.98f, 0.02f, 0.07f}, blade), ModelKit::At({0, 0, 0}), BlockPalette::kTyre);
    rotor->Append(MeshBuilder::Box({0.07f, 0.02f, 0.98f}, blade), ModelKit::At({0, 0, 0}), BlockPalette::kTyre);
    rotor->Append(MeshBuilder::Sphere(0.05f, 6, 3, true), ModelKit::At({0, 0.01f, 0}), BlockPalette::kHub);
    m.spinning.push_back({rotor, {0, 0.64f, 0.02f}, {0, 1, 0}, 540});
    auto tail = std::make_shared<Engine::Mesh>();
    tail->Append(MeshBuilder::Box({0.015f, 0.2f, 0.04f}), ModelKit::At({0, 0, 0}), BlockPalette::kTyre);
    tail->Append(MeshBuilder::Box({0.015f, 0.04f, 0.2f}), ModelKit::At({0, 0, 0}), BlockPalette::kTyre);
    m.spinning.push_back({tail, {0.045f, 0.48f, -0.56f}, {1, 0, 0}, 1200});
    m.cover = std::make_shared<Engine::Mesh>();
    m.cover->Append(MeshBuilder::Slab({0.66f, 0.62f, 1.0f}, 0.24f, 2, 0.24f, 2), ModelKit::At({0, 0.31f, -0.05f}));
    m.coverTop = 0.62f;
    m.shadowSize = {0.7f, 1.0f};
    m.symbolPlace = {-0.1f, 0.55f, -0.06f};
    m.symbolSize = 0.14f;
    return m;
}
}  // namespace

const VehicleMeshes& HelicopterModel::Meshes() {
    static const VehicleMeshes m = Build();
    return m;
}
