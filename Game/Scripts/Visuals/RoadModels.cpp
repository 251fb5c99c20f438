/*
 * Builds the road's meshes from primitives and computed outlines. The pads turn a circle or a star
 * into an outline that Cushion extrudes and lays flat, while the trims and plants append coloured
 * primitives inside Assembled. Pieces without parameters are kept in function statics, so callers
 * share one mesh and must not alter it for a single node. Rim and GroundStrip depend on their
 * arguments and make a new mesh at each call, which the caller should keep if it needs it again.
 */
#include "Game/Scripts/Visuals/RoadModels.h"

#include <cmath>
#include <vector>

#include "Engine/Render/MeshBuilder.h"
#include "Game/Scripts/Visuals/ModelKit.h"

using Engine::Color;
using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::MeshPtr;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Shared by Cushion and Rim, so that the plate follows the pad's foot when the height changes.
constexpr float kPadHeight = 0.28f;

// A model put together from parts by `build`, marked changed once it is whole.
template <class Build>
MeshPtr Assembled(Build build) {
    auto out = std::make_shared<Mesh>();
    build(*out);
    out->MarkChanged();
    return out;
}

std::vector<Vector2> Circle(float r, int n) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * Engine::kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

// An outline extruded into a cushion, lying flat with its top face at y = 0.
MeshPtr Cushion(const std::vector<Vector2>& outline, float bevel) {
    // The extrusion is centred on its own middle, so lowering it by half of 0.28 puts the top at y
    // = 0 and the foot at y = -0.28.
    return Assembled([&](Mesh& out) {
        // The front (-z) turns up.
        out.Append(MeshBuilder::ExtrudeBeveled(outline, kPadHeight, bevel, 1), ModelKit::At({0, -kPadHeight * 0.5f, 0}, {90, 0, 0}));
    });
}

}  // namespace

MeshPtr RoadModels::CommonPad() {
    static MeshPtr m = Cushion(Circle(0.72f, 16), 0.1f);
    return m;
}

MeshPtr RoadModels::BonusPad() {
    static MeshPtr m = [] {
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // One point up the road: the outline's +y becomes +z once the star lies flat.
            const float a = Engine::kPi * 0.5f + Engine::kPi * static_cast<float>(i) / 5.0f;
            // Even steps are points and odd ones notches, 36 degrees apart: i = 0 is a point at 90
            // degrees with radius 0.98, i = 1 a notch at 126 degrees with radius 0.5.
            const float r = i % 2 ? 0.5f : 0.98f;
            star.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        return Cushion(star, 0.09f);
    }();
    return m;
}

MeshPtr RoadModels::BossPad() {
    static MeshPtr m = Cushion(Circle(0.98f, 18), 0.12f);
    return m;
}

MeshPtr RoadModels::Rim(float radius) {
    // A pale plate a little wider than the pad, under its foot.
    return Assembled([radius](Mesh& out) {
        // Centred at y = -0.26 and 0.1 high, the plate runs from -0.31 to -0.21 and so overlaps
        // the pad's foot at -0.28 without a gap.
        out.Append(MeshBuilder::Cylinder(radius + 0.12f, radius + 0.1f, 0.1f, 16, true),
                   ModelKit::At({0, -kPadHeight + 0.02f, 0}), Color::Hex(0xf4f7ff));
    });
}

MeshPtr RoadModels::Crown() {
    static MeshPtr m = Assembled([](Mesh& out) {
        const Color gold = Color::Hex(0xffcf3f), jewel = Color::Hex(0xff5d73);
        out.Append(MeshBuilder::Cylinder(0.36f, 0.4f, 0.22f, 14, true), ModelKit::At({0, 0.11f, 0}), gold);
        for (int i = 0; i < 5; ++i) {
            // Steps of 72 degrees starting at 90, so the first point stands at the back (+z),
            // opposite the jewel at -z.
            const float a = Engine::kPi * (0.5f + 0.4f * static_cast<float>(i));
            const Vector3 at{std::cos(a) * 0.3f, 0.36f, std::sin(a) * 0.3f};
            // Each cone spans y = 0.21 to 0.51: its base sinks 0.01 into the band, whose top is at
            // 0.22, and the ball centred at 0.53 hides its tip.
            out.Append(MeshBuilder::Cylinder(0.11f, 0.0f, 0.3f, 6, false), ModelKit::At(at), gold);
            out.Append(MeshBuilder::Sphere(0.06f, 5, 3), ModelKit::At(at + Vector3{0, 0.17f, 0}), gold);
        }
        out.Append(MeshBuilder::Sphere(0.07f, 6, 4), ModelKit::At({0, 0.12f, -0.38f}), jewel);
    });
    return m;
}

MeshPtr RoadModels::BossTrim() {
    static MeshPtr m = Assembled([](Mesh& out) {
        out.Append(*Rim(0.98f));
        // Lowered by 0.02 so that the crown's foot is pressed into the pad's top at y = 0 and does
        // not lie level with it.
        out.Append(*Crown(), ModelKit::At({0, -0.02f, 0.36f}, {}, {1.1f, 1.1f, 1.1f}));
    });
    return m;
}

MeshPtr RoadModels::GroundStrip(float width, float length, float rowLength) {
    auto m = std::make_shared<Mesh>();
    // Rounded up, so no row is longer than rowLength: a length of 10 with rows of 3 gives 4 rows
    // of 2.5. At least one row is kept, as the row count divides below; rowLength itself must be
    // above zero.
    const int rows = std::max(1, static_cast<int>(std::ceil(length / rowLength)));
    const int cols = 4;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            m->positions.push_back({-width * 0.5f + width * static_cast<float>(c) / cols, 0,
                                    length * static_cast<float>(r) / static_cast<float>(rows)});
            m->normals.push_back(Vector3::up());
            m->colors.push_back(Color::white());
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // A row holds cols + 1 = 5 vertices, so the cell at r = 1, c = 2 has corners 7 and 8
            // with 12 and 13 in the next row. Both triangles wind the same way, matching the
            // upward normals; keep that order when editing.
            const uint32_t l0 = static_cast<uint32_t>(r * (cols + 1) + c), r0 = l0 + 1;
            const uint32_t l1 = l0 + static_cast<uint32_t>(cols + 1), r1 = l1 + 1;
            m->indices.insert(m->indices.end(), {l0, l1, r0, r0, l1, r1});
        }
    m->MarkChanged();
    return m;
}

MeshPtr RoadModels::Tree() {
    static MeshPtr m = Assembled([](Mesh& out) {
        out.Append(MeshBuilder::Cylinder(0.09f, 0.07f, 0.5f, 6, false), ModelKit::At({0, 0.25f, 0}),
                   Color::Hex(0xb98a68));
        // The lower cone starts at y = 0.35 and the trunk ends at 0.5, so the trunk's top is
        // hidden inside. The upper cone starts at 0.875, well below the lower one's tip at 1.25.
        out.Append(MeshBuilder::Cylinder(0.55f, 0.0f, 0.9f, 8, true), ModelKit::At({0, 0.8f, 0}), Color::Hex(0x6fcf97));
        out.Append(MeshBuilder::Cylinder(0.42f, 0.0f, 0.75f, 8, false), ModelKit::At({0, 1.25f, 0}),
                   Color::Hex(0x86dba8));
    });
    return m;
}

MeshPtr RoadModels::Bush() {
    static MeshPtr m = Assembled([](Mesh& out) {
        // Both balls reach a little below y = 0, this one to 0.15 - 0.24 = -0.09, so the bush
        // meets the ground without a gap.
        out.Append(MeshBuilder::Sphere(0.32f, 7, 4), ModelKit::At({0, 0.15f, 0}, {}, {1, 0.75f, 1}),
                   Color::Hex(0x7fd6a0));
        out.Append(MeshBuilder::Sphere(0.22f, 6, 3), ModelKit::At({0.3f, 0.1f, 0.08f}, {}, {1, 0.75f, 1}),
                   Color::Hex(0x95e0b2));
    });
    return m;
}
