#include "Game/Scripts/Visuals/CarModel.h"

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::MeshBuilder;

namespace {
VehicleMeshes Build() {
    ModelKit k;
    k.Paint(MeshBuilder::RoundedBox({0.66f, 0.24f, 0.9f}, 0.1f, 1), ModelKit::At({0, 0.2f, 0}));
    k.Paint(MeshBuilder::RoundedBox({0.56f, 0.24f, 0.5f}, 0.11f, 1), ModelKit::At({0, 0.4f, -0.07f}));
    // Glass: windscreen, rear window and the side windows.
    k.Detail(MeshBuilder::Box({0.46f, 0.15f, 0.04f}), ModelKit::At({0, 0.42f, 0.175f}, {-12, 0, 0}),
             BlockPalette::kGlass);
    k.Detail(MeshBuilder::Box({0.44f, 0.13f, 0.04f}), ModelKit::At({0, 0.42f, -0.315f}, {10, 0, 0}),
             BlockPalette::kGlass);
    for (float x : {-0.275f, 0.275f})
        k.Detail(MeshBuilder::Box({0.03f, 0.13f, 0.36f}), ModelKit::At({x, 0.43f, -0.07f}),
                 BlockPalette::kGlass);
    for (float x : {-0.3f, 0.3f}) {
        for (float z : {-0.27f, 0.27f}) {
            k.Detail(MeshBuilder::Cylinder(0.125f, 0.125f, 0.12f, 8), ModelKit::At({x, 0.125f, z}, {0, 0, 90}),
                     BlockPalette::kTyre);
            k.Detail(MeshBuilder::Cylinder(0.06f, 0.06f, 0.13f, 6), ModelKit::At({x, 0.125f, z}, {0, 0, 90}),
                     BlockPalette::kHub);
        }
        k.Detail(MeshBuilder::Box({0.1f, 0.07f, 0.04f}), ModelKit::At({x * 0.72f, 0.25f, 0.445f}),
                 BlockPalette::kLamp);
        k.Detail(MeshBuilder::Box({0.09f, 0.06f, 0.04f}), ModelKit::At({x * 0.75f, 0.25f, -0.445f}),
                 BlockPalette::kTailLamp);
    }
    VehicleMeshes m;
    auto sides = k.Split();
    m.left = sides.left;
    m.right = sides.right;
    m.cover = std::make_shared<Engine::Mesh>();
    m.cover->Append(MeshBuilder::RoundedBox({0.76f, 0.5f, 0.98f}, 0.2f, 2), ModelKit::At({0, 0.27f, 0}));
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
