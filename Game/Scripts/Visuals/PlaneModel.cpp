#include "Game/Scripts/Visuals/PlaneModel.h"

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/BlockPalette.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::MeshBuilder;
using Engine::Vector2;

namespace {
// A wing seen from above (x span, y chord), rounded at the tips in `steps`.
std::vector<Vector2> Wing(float span, float root, float tip, int steps = 6) {
    std::vector<Vector2> p;
    p.push_back({-span * 0.5f, -tip * 0.5f});
    p.push_back({0, -root * 0.5f});
    p.push_back({span * 0.5f, -tip * 0.5f});
    for (int i = 1; i < steps; ++i) {
        float a = -Engine::kPi * 0.5f + Engine::kPi * i / steps;
        p.push_back({span * 0.5f + std::cos(a) * tip * 0.35f, std::sin(a) * tip * 0.5f});
    }
    p.push_back({span * 0.5f, tip * 0.5f});
    p.push_back({0, root * 0.5f});
    p.push_back({-span * 0.5f, tip * 0.5f});
    for (int i = 1; i < steps; ++i) {
        float a = Engine::kPi * 0.5f + Engine::kPi * i / steps;
        p.push_back({-span * 0.5f + std::cos(a) * tip * 0.35f, std::sin(a) * tip * 0.5f});
    }
    return p;
}

VehicleMeshes Build() {
    ModelKit k;
    // Eight sides (a corner on the middle line, so the left/right cut splits
    // no triangle) and three rings a cap: the tube is smooth-shaded anyway.
    k.Paint(MeshBuilder::Capsule(0.15f, 0.86f, 8, 3), ModelKit::At({0, 0.3f, 0.0f}, {90, 0, 0}, {1, 1, 1}));
    // Wings lie flat: the outline's y becomes the plane's forward axis.
    k.Paint(MeshBuilder::ExtrudeBeveled(Wing(0.94f, 0.26f, 0.17f), 0.05f, 0.015f, 1),
            ModelKit::At({0, 0.27f, 0.06f}, {90, 0, 0}));
    // The tail's tips are a few pixels round: four steps do.
    k.Paint(MeshBuilder::ExtrudeBeveled(Wing(0.4f, 0.14f, 0.1f, 4), 0.035f, 0.01f, 1),
            ModelKit::At({0, 0.35f, -0.36f}, {90, 0, 0}));
    // Tail fin: an outline in the y-z plane.
    std::vector<Vector2> fin = {{-0.08f, 0}, {0.1f, 0}, {0.1f, 0.2f}, {0.02f, 0.2f}};
    k.Paint(MeshBuilder::ExtrudeBeveled(fin, 0.04f, 0.01f, 1), ModelKit::At({0, 0.36f, -0.33f}, {0, 90, 0}));
    // The canopy's underside is inside the fuselage, and so is the nose
    // cone's wide end; the legs' ends are hidden in the wing and the wheels.
    k.Detail(MeshBuilder::Sphere(0.11f, 8, 4, true), ModelKit::At({0, 0.4f, 0.14f}, {}, {0.9f, 0.75f, 1.3f}),
             BlockPalette::kGlass);
    k.Detail(MeshBuilder::Cylinder(0.07f, 0.03f, 0.09f, 8, MeshBuilder::kTop), ModelKit::At({0, 0.3f, 0.475f}, {90, 0, 0}),
             BlockPalette::kHub);
    for (float x : {-0.14f, 0.14f}) {
        k.Detail(MeshBuilder::Cylinder(0.015f, 0.015f, 0.14f, 6, MeshBuilder::kNoFaces), ModelKit::At({x, 0.14f, 0.1f}), BlockPalette::kTyre);
        // Wheels under the fuselage: only the outer face can be seen.
        k.Detail(MeshBuilder::Cylinder(0.055f, 0.055f, 0.04f, 6, x < 0 ? MeshBuilder::kTop : MeshBuilder::kBottom),
                 ModelKit::At({x, 0.06f, 0.1f}, {0, 0, 90}), BlockPalette::kTyre);
    }
    VehicleMeshes m;
    auto sides = k.Split();
    m.left = sides.left;
    m.right = sides.right;
    // Propeller: two blades turning about the nose axis.
    auto prop = std::make_shared<Engine::Mesh>();
    prop->Append(MeshBuilder::Box({0.42f, 0.06f, 0.02f}), ModelKit::At({0, 0, 0}), BlockPalette::kTyre);
    prop->Append(MeshBuilder::Box({0.06f, 0.42f, 0.02f}), ModelKit::At({0, 0, 0}), BlockPalette::kTyre);
    m.spinning.push_back({prop, {0, 0.3f, 0.525f}, {0, 0, 1}, 900});
    m.cover = std::make_shared<Engine::Mesh>();
    m.cover->Append(MeshBuilder::Slab({0.98f, 0.44f, 0.98f}, 0.2f, 2, 0.2f, 2), ModelKit::At({0, 0.24f, 0}));
    m.coverTop = 0.46f;
    m.shadowSize = {0.95f, 0.9f};
    m.symbolPlace = {-0.3f, 0.31f, 0.06f};
    m.symbolSize = 0.16f;
    return m;
}
}  // namespace

const VehicleMeshes& PlaneModel::Meshes() {
    static const VehicleMeshes m = Build();
    return m;
}
