#include "Game/Scripts/Visuals/BikeModel.h"

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::MeshBuilder;

namespace {
VehicleMeshes Build() {
    ModelKit k;
    // Scooters are small; the whole model is drawn a size up so it fills its cell.
    const float s = 1.25f;
    auto at = [&](Engine::Vector3 p, Engine::Vector3 e = {}, Engine::Vector3 sc = Engine::Vector3::one()) {
        return ModelKit::At(p * s, e, sc * s);
    };
    // Every painted part sits across the middle: a seam there keeps the
    // left/right cut from splitting triangles. Undersides are flat polygons,
    // unseen but closing the outline.
    using B = MeshBuilder::Bottom;
    k.Paint(MeshBuilder::RoundedBox({0.26f, 0.14f, 0.5f}, 0.06f, 1, B::Flat, true), at({0, 0.27f, -0.04f}));
    k.Paint(MeshBuilder::RoundedBox({0.28f, 0.34f, 0.1f}, 0.05f, 1, B::Flat, true), at({0, 0.38f, 0.2f}, {-14, 0, 0}));
    k.Paint(MeshBuilder::RoundedBox({0.22f, 0.08f, 0.18f}, 0.04f, 1, B::Flat, true), at({0, 0.27f, 0.3f}));  // front fender
    k.Paint(MeshBuilder::RoundedBox({0.22f, 0.1f, 0.2f}, 0.05f, 1, B::Flat, true), at({0, 0.3f, -0.3f}));   // back
    // The seat rests on the body.
    k.Detail(MeshBuilder::RoundedBox({0.22f, 0.07f, 0.3f}, 0.035f, 1, B::Open), at({0, 0.37f, -0.13f}), BlockPalette::kTyre);
    for (float z : {-0.29f, 0.3f}) {
        k.Detail(MeshBuilder::Torus(0.1f, 0.055f, 8, 4), at({0, 0.155f, z}, {0, 0, 90}), BlockPalette::kTyre);
        k.Detail(MeshBuilder::Cylinder(0.06f, 0.06f, 0.09f, 6), at({0, 0.155f, z}, {0, 0, 90}), BlockPalette::kHub);
    }
    k.Detail(MeshBuilder::Box({0.4f, 0.04f, 0.04f}), at({0, 0.57f, 0.24f}), BlockPalette::kTyre);
    k.Detail(MeshBuilder::Box({0.04f, 0.16f, 0.04f}, MeshBuilder::kAllFaces & ~(MeshBuilder::kTop | MeshBuilder::kBottom)),
             at({0, 0.5f, 0.245f}, {-14, 0, 0}), BlockPalette::kTyre);
    k.Detail(MeshBuilder::Box({0.08f, 0.07f, 0.04f}, MeshBuilder::kAllFaces & ~(MeshBuilder::kBack | MeshBuilder::kBottom)),
             at({0, 0.5f, 0.265f}), BlockPalette::kLamp);
    VehicleMeshes m;
    auto sides = k.Split();
    m.left = sides.left;
    m.right = sides.right;
    m.cover = std::make_shared<Engine::Mesh>();
    m.cover->Append(MeshBuilder::Slab({0.46f, 0.62f, 0.9f}, 0.2f, 2, 0.2f, 2), ModelKit::At({0, 0.33f, 0}));
    m.coverTop = 0.64f;
    m.shadowSize = {0.55f, 1.0f};
    m.symbolPlace = {-0.055f * s, 0.36f * s, -0.33f * s};
    m.symbolSize = 0.1f * s;
    return m;
}
}  // namespace

const VehicleMeshes& BikeModel::Meshes() {
    static const VehicleMeshes m = Build();
    return m;
}
