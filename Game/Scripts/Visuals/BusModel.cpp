#include "Game/Scripts/Visuals/BusModel.h"

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::MeshBuilder;

namespace {
VehicleMeshes Build() {
    ModelKit k;
    // A seam on the middle line, so the left/right cut splits no triangle;
    // the underside is one flat polygon (unseen, but it keeps the outline closed).
    k.Paint(MeshBuilder::RoundedBox({0.7f, 0.48f, 0.96f}, 0.13f, 1, MeshBuilder::Bottom::Flat, true),
            ModelKit::At({0, 0.34f, 0}));
    // Window band along each side, windscreen and rear window; all of the
    // glass is set into the body, so its inner face and underside are left out.
    const unsigned shown = MeshBuilder::kAllFaces & ~MeshBuilder::kBottom;
    for (float x : {-0.352f, 0.352f})
        for (float z : {-0.26f, 0.0f, 0.26f})
            k.Detail(MeshBuilder::Box({0.03f, 0.15f, 0.2f}, shown & ~(x < 0 ? MeshBuilder::kRight : MeshBuilder::kLeft)),
                     ModelKit::At({x, 0.43f, z}), BlockPalette::kGlass);
    k.Detail(MeshBuilder::Box({0.56f, 0.17f, 0.04f}, shown & ~MeshBuilder::kBack), ModelKit::At({0, 0.43f, 0.478f}),
             BlockPalette::kGlass);
    k.Detail(MeshBuilder::Box({0.5f, 0.13f, 0.04f}, shown & ~MeshBuilder::kFront), ModelKit::At({0, 0.45f, -0.478f}),
             BlockPalette::kGlass);
    // A pale roof panel makes the bus read from above.
    k.Detail(MeshBuilder::Box({0.12f, 0.04f, 0.72f}, shown), ModelKit::At({0, 0.585f, 0}), BlockPalette::kHub);
    for (float x : {-0.31f, 0.31f}) {
        for (float z : {-0.3f, 0.3f}) {
            // Only the tyre's outer face shows; the hub is a plate on it.
            k.Detail(MeshBuilder::Cylinder(0.125f, 0.125f, 0.12f, 8, x < 0 ? MeshBuilder::kTop : MeshBuilder::kBottom),
                     ModelKit::At({x, 0.12f, z}, {0, 0, 90}), BlockPalette::kTyre);
            k.Detail(MeshBuilder::Disc(0.06f, 6), ModelKit::At({x + (x < 0 ? -0.065f : 0.065f), 0.12f, z}, {0, 0, x < 0 ? 90.0f : -90.0f}),
                     BlockPalette::kHub);
        }
        k.Detail(MeshBuilder::Box({0.1f, 0.07f, 0.04f}, shown & ~MeshBuilder::kBack), ModelKit::At({x * 0.8f, 0.2f, 0.48f}),
                 BlockPalette::kLamp);
    }
    VehicleMeshes m;
    auto sides = k.Split();
    m.left = sides.left;
    m.right = sides.right;
    m.cover = std::make_shared<Engine::Mesh>();
    m.cover->Append(MeshBuilder::Slab({0.8f, 0.66f, 1.02f}, 0.22f, 2, 0.22f, 2), ModelKit::At({0, 0.34f, 0}));
    m.coverTop = 0.68f;
    m.shadowSize = {0.86f, 1.08f};
    m.symbolPlace = {-0.19f, 0.585f, 0.0f};
    m.symbolSize = 0.2f;
    return m;
}
}  // namespace

const VehicleMeshes& BusModel::Meshes() {
    static const VehicleMeshes m = Build();
    return m;
}
