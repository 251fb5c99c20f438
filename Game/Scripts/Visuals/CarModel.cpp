#include "Game/Scripts/Visuals/CarModel.h"

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::MeshBuilder;

namespace {
VehicleMeshes Build() {
    ModelKit k;
    using B = MeshBuilder::Bottom;
    // Seams on the middle line: the left/right cut then splits no triangle.
    // The body's underside is one flat polygon (it is never seen, but the
    // outline needs it closed); the cabin's stands inside the body.
    k.Paint(MeshBuilder::RoundedBox({0.66f, 0.24f, 0.9f}, 0.1f, 1, B::Flat, true), ModelKit::At({0, 0.2f, 0}));
    k.Paint(MeshBuilder::RoundedBox({0.56f, 0.24f, 0.5f}, 0.11f, 1, B::Open, true), ModelKit::At({0, 0.4f, -0.07f}));
    // Glass: windscreen, rear window and the side windows, each set into the
    // cabin, so the face inside it and the one underneath are left out.
    const unsigned shown = MeshBuilder::kAllFaces & ~MeshBuilder::kBottom;
    k.Detail(MeshBuilder::Box({0.46f, 0.15f, 0.04f}, shown & ~MeshBuilder::kBack), ModelKit::At({0, 0.42f, 0.175f}, {-12, 0, 0}),
             BlockPalette::kGlass);
    k.Detail(MeshBuilder::Box({0.44f, 0.13f, 0.04f}, shown & ~MeshBuilder::kFront), ModelKit::At({0, 0.42f, -0.315f}, {10, 0, 0}),
             BlockPalette::kGlass);
    for (float x : {-0.275f, 0.275f}) {
        const unsigned inward = x < 0 ? MeshBuilder::kRight : MeshBuilder::kLeft;
        k.Detail(MeshBuilder::Box({0.03f, 0.13f, 0.36f}, shown & ~inward), ModelKit::At({x, 0.43f, -0.07f}),
                 BlockPalette::kGlass);
        for (float z : {-0.27f, 0.27f}) {
            // Only the tyre's outer face is ever seen; the inner one is under
            // the body. The hub is a flat plate on that outer face.
            k.Detail(MeshBuilder::Cylinder(0.125f, 0.125f, 0.12f, 8, x < 0 ? MeshBuilder::kTop : MeshBuilder::kBottom),
                     ModelKit::At({x, 0.125f, z}, {0, 0, 90}), BlockPalette::kTyre);
            k.Detail(MeshBuilder::Disc(0.06f, 6), ModelKit::At({x * (0.365f / 0.3f), 0.125f, z}, {0, 0, x < 0 ? 90.0f : -90.0f}),
                     BlockPalette::kHub);
        }
        // Lamps are set into the body: neither the back nor the underside shows.
        k.Detail(MeshBuilder::Box({0.1f, 0.07f, 0.04f}, shown & ~MeshBuilder::kBack), ModelKit::At({x * 0.72f, 0.25f, 0.445f}),
                 BlockPalette::kLamp);
        k.Detail(MeshBuilder::Box({0.09f, 0.06f, 0.04f}, shown & ~MeshBuilder::kFront), ModelKit::At({x * 0.75f, 0.25f, -0.445f}),
                 BlockPalette::kTailLamp);
    }
    VehicleMeshes m;
    auto sides = k.Split();
    m.left = sides.left;
    m.right = sides.right;
    m.cover = std::make_shared<Engine::Mesh>();
    // The tarp rests on the board and is never outlined: no underside.
    m.cover->Append(MeshBuilder::Slab({0.76f, 0.5f, 0.98f}, 0.2f, 2, 0.2f, 2), ModelKit::At({0, 0.27f, 0}));
    m.coverTop = 0.52f;
    m.shadowSize = {0.82f, 1.02f};
    m.symbolPlace = {-0.14f, 0.525f, -0.07f};
    m.symbolSize = 0.2f;
    return m;
}
}  // namespace

const VehicleMeshes& CarModel::Meshes() {
    static const VehicleMeshes m = Build();
    return m;
}
