#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Engine/Render/MeshBuilder.h"

using namespace Engine;

namespace {

// Volume by the divergence theorem; positive exactly when the front faces
// (clockwise, normal (b-a)x(c-a)) point out of a closed surface.
float SignedVolume(const Mesh& m) {
    float v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    }
    return v;
}

struct Shape {
    std::string name;
    std::function<Mesh()> build;
    float volume;  // of the ideal solid
    float tolerance;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class ShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ShapeTest, ClosedOutwardAndOfTheRightSize) {
    const Shape& s = GetParam();
    Mesh m = s.build();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colors.size(), m.positions.size());
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    EXPECT_NEAR(SignedVolume(m), s.volume, s.volume * s.tolerance);
    // Each triangle faces the way its vertex normals say.
    int against = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        Vector3 fn = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        Vector3 vn = m.normals[a] + m.normals[b] + m.normals[c];
        if (Vector3::Dot(fn, vn) <= 0) ++against;
    }
    EXPECT_EQ(against, 0);
}

const float kPiF = 3.14159265f;
std::vector<Vector2> LShape() { return {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; }

INSTANTIATE_TEST_SUITE_P(
    Builders, ShapeTest,
    ::testing::Values(
        Shape{"Box", [] { return MeshBuilder::Box({1, 2, 3}); }, 6.0f, 0.001f},
        // Rounded box: the box minus what the rounding shaves off its edges and corners.
        Shape{"RoundedBox",
              [] { return MeshBuilder::RoundedBox({2, 1, 1}, 0.25f, 6); },
              2.0f - (4 - kPiF) * 0.0625f * (1.5f + 0.5f + 0.5f) - (8 - 4.0f / 3 * kPiF) * 0.015625f, 0.01f},
        Shape{"Cylinder", [] { return MeshBuilder::Cylinder(1, 1, 2, 48); }, 2 * kPiF, 0.01f},
        Shape{"CylinderWithCapsSaidPlainly", [] { return MeshBuilder::Cylinder(1, 1, 2, 48, true); }, 2 * kPiF, 0.01f},
        Shape{"Cone", [] { return MeshBuilder::Cylinder(1, 0.5f, 1, 48); }, kPiF / 3 * (1 + 0.5f + 0.25f), 0.01f},
        Shape{"Sphere", [] { return MeshBuilder::Sphere(1, 48, 32); }, 4.0f / 3 * kPiF, 0.01f},
        Shape{"Capsule", [] { return MeshBuilder::Capsule(0.5f, 2, 32); },
              kPiF * 0.25f * 1.0f + 4.0f / 3 * kPiF * 0.125f, 0.02f},
        // Cut flat 45 degrees under the middle: less a cap of the sphere.
        Shape{"CapsuleFlatBottom", [] { return MeshBuilder::Capsule(0.5f, 2, 32, 8, true); },
              kPiF * 0.25f * 1.0f + 4.0f / 3 * kPiF * 0.125f - kPiF * 0.1464466f * 0.1464466f * (1.5f - 0.1464466f) / 3,
              0.02f},
        Shape{"RoundedBoxFlatBottom",
              [] { return MeshBuilder::RoundedBox({2, 1, 1}, 0.25f, 2, MeshBuilder::Bottom::Flat, true); },
              // Between the rounded box and that box less the slab under the rim.
              2.0f - (4 - kPiF) * 0.0625f * 2.5f - (8 - 4.0f / 3 * kPiF) * 0.015625f - 0.07f, 0.04f},
        Shape{"Torus", [] { return MeshBuilder::Torus(1, 0.25f, 64, 24); }, 2 * kPiF * kPiF * 0.0625f, 0.02f},
        Shape{"ExtrudeConcave", [] { return MeshBuilder::Extrude(LShape(), 0.5f); }, 1.5f, 0.001f},
        Shape{"ExtrudeClockwiseInput",
              [] {
                  auto p = LShape();
                  std::reverse(p.begin(), p.end());
                  return MeshBuilder::Extrude(p, 0.5f);
              },
              1.5f, 0.001f},
        Shape{"Arch", [] { return MeshBuilder::Extrude(MeshBuilder::ArchOutline(2, 2, 0.5f, 24), 1); },
              // Outer round-topped slab minus the inner opening.
              (2 * 1 + kPiF * 0.5f) - (1 * 1 + kPiF * 0.25f * 0.5f), 0.01f},
        Shape{"Cushion",
              [] { return MeshBuilder::ExtrudeBeveled(MeshBuilder::RoundedRectOutline({2, 2}, 0.3f, 6), 0.4f, 0.1f, 4); },
              // A little under the straight slab: the bevel trims the rims.
              (4 - (4 - kPiF) * 0.09f) * 0.4f * 0.97f, 0.04f}),
    [](const auto& info) { return info.param.name; });

TEST(MeshTest, AppendMovesTintsAndKeepsMirroredPartsOutward) {
    Mesh part = MeshBuilder::Box({1, 1, 1});
    Mesh model;
    model.Append(part, Matrix4x4::TRS({2, 0, 0}, Quaternion::identity(), Vector3::one()), Color{1, 0, 0, 1});
    // A mirrored copy (the other side of a vehicle) must not turn inside out.
    model.Append(part, Matrix4x4::TRS({-2, 0, 0}, Quaternion::identity(), {-1, 1, 1}), Color{0, 0, 1, 1}, true);
    EXPECT_NEAR(SignedVolume(model), 2.0f, 1e-4f);
    ASSERT_EQ(model.subMeshCount(), 2);
    EXPECT_EQ(model.GetSubMesh(0).indexCount, part.indices.size());
    EXPECT_EQ(model.GetSubMesh(1).firstIndex, part.indices.size());
    Bounds b = model.bounds();
    EXPECT_FLOAT_EQ(b.min.x, -2.5f);
    EXPECT_FLOAT_EQ(b.max.x, 2.5f);
    EXPECT_EQ(model.colors.front(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(model.colors.back(), (Color{0, 0, 1, 1}));
}

}  // namespace

namespace {

float Area(const Mesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]], r = m.positions[m.indices[i + 2]];
        a += Vector3::Cross(q - p, r - p).Magnitude() * 0.5f;
    }
    return a;
}

// Cutting a model at x = 0 gives two sides that together are the whole
// surface, each entirely on its own side, facing the same way as before.
TEST(MeshTest, ClipByPlaneSplitsIntoTwoSides) {
    Mesh whole = MeshBuilder::Sphere(1, 17, 9);  // an odd count: triangles do cross the cut
    Mesh left = MeshBuilder::ClipByPlane(whole, {-1, 0, 0});
    Mesh right = MeshBuilder::ClipByPlane(whole, {1, 0, 0});
    EXPECT_NEAR(Area(left) + Area(right), Area(whole), 1e-3f);
    for (const auto& p : left.positions) EXPECT_LE(p.x, 1e-5f);
    for (const auto& p : right.positions) EXPECT_GE(p.x, -1e-5f);
    Mesh both;
    both.Append(left);
    both.Append(right);
    EXPECT_NEAR(SignedVolume(both), SignedVolume(whole), 1e-3f);
}

}  // namespace

namespace {

// Directed edges by where their ends are: in a closed surface every edge is
// met once in each direction (the shapes repeat vertices along hard edges).
std::vector<std::pair<Vector3, Vector3>> OpenEdges(const Mesh& m) {
    auto key = [](Vector3 p) {
        return std::to_string(std::lround(p.x * 1e4f)) + "," + std::to_string(std::lround(p.y * 1e4f)) + "," +
               std::to_string(std::lround(p.z * 1e4f));
    };
    std::map<std::pair<std::string, std::string>, int> count;
    std::map<std::pair<std::string, std::string>, std::pair<Vector3, Vector3>> where;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            Vector3 a = m.positions[m.indices[i + k]], b = m.positions[m.indices[i + (k + 1) % 3]];
            auto e = std::make_pair(key(a), key(b));
            auto back = std::make_pair(e.second, e.first);
            if (count[back] > 0) {
                --count[back];
            } else {
                ++count[e];
                where[e] = {a, b};
            }
        }
    }
    std::vector<std::pair<Vector3, Vector3>> open;
    for (auto& [e, n] : count)
        for (int i = 0; i < n; ++i) open.push_back(where[e]);
    return open;
}

// The underside of a rounded box: flat, it must still close the box (the
// outline is pushed out from a closed surface); open, the opening must be
// only under the rim of the rounding, never up the sides.
TEST(MeshTest, RoundedBoxUndersides) {
    const Vector3 size{0.66f, 0.24f, 0.9f};
    const float r = 0.1f;
    for (int segments : {1, 2, 3}) {
        for (bool seam : {false, true}) {
            SCOPED_TRACE(testing::Message() << segments << " segments, seam " << seam);
            Mesh rounded = MeshBuilder::RoundedBox(size, r, segments, MeshBuilder::Bottom::Rounded, seam);
            Mesh flat = MeshBuilder::RoundedBox(size, r, segments, MeshBuilder::Bottom::Flat, seam);
            Mesh open = MeshBuilder::RoundedBox(size, r, segments, MeshBuilder::Bottom::Open, seam);
            EXPECT_TRUE(OpenEdges(rounded).empty());
            EXPECT_TRUE(OpenEdges(flat).empty());
            EXPECT_LT(flat.triangleCount(), rounded.triangleCount());
            // Only the part under the rim is given up; the rim is highest at
            // the corners, on the diagonal of the rounding.
            const float rim = -size.y * 0.5f + r * (1 - 1 / std::sqrt(3.0f)) + 1e-4f;
            float slab = size.x * size.z * r * (1 - std::cos(0.25f * kPiF));
            EXPECT_LE(SignedVolume(flat), SignedVolume(rounded) + 1e-5f);
            EXPECT_GT(SignedVolume(flat), SignedVolume(rounded) - slab);
            for (const Vector3& p : flat.positions) EXPECT_LE(-p.y, -(-size.y * 0.5f) + 1e-5f);
            auto edges = OpenEdges(open);
            EXPECT_FALSE(edges.empty());
            for (auto& [a, b] : edges) {
                EXPECT_LE(a.y, rim);
                EXPECT_LE(b.y, rim);
            }
            // Every face still faces the way its normals say.
            for (const Mesh* m : {&flat, &open}) {
                for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
                    uint32_t a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
                    Vector3 fn = Vector3::Cross(m->positions[b] - m->positions[a], m->positions[c] - m->positions[a]);
                    EXPECT_GT(Vector3::Dot(fn, m->normals[a] + m->normals[b] + m->normals[c]), 0);
                }
            }
        }
    }
}

// A part with a row of vertices along the cut is split without new
// triangles, slivers or a triangle on both sides.
TEST(MeshTest, ClipByPlaneKeepsSeamedPartsWhole) {
    const Mesh parts[] = {MeshBuilder::RoundedBox({0.6f, 0.3f, 0.9f}, 0.1f, 1, MeshBuilder::Bottom::Flat, true),
                          MeshBuilder::Sphere(0.3f, 12, 5, true), MeshBuilder::Capsule(0.1f, 0.6f, 8, 2, true)};
    for (const Mesh& whole : parts) {
        Mesh left = MeshBuilder::ClipByPlane(whole, {-1, 0, 0});
        Mesh right = MeshBuilder::ClipByPlane(whole, {1, 0, 0});
        EXPECT_EQ(left.triangleCount() + right.triangleCount(), whole.triangleCount());
        EXPECT_NEAR(Area(left) + Area(right), Area(whole), 1e-4f);
        for (const Mesh* side : {&left, &right}) {
            for (size_t i = 0; i + 2 < side->indices.size(); i += 3) {
                Vector3 p = side->positions[side->indices[i]], q = side->positions[side->indices[i + 1]],
                        s = side->positions[side->indices[i + 2]];
                EXPECT_GT(Vector3::Cross(q - p, s - p).Magnitude(), 1e-7f);
            }
        }
    }
}

// Left-out faces are the ones asked for, and the rest still face out.
TEST(MeshTest, BoxAndCylinderLeaveOutTheFacesAskedFor) {
    Mesh lamp = MeshBuilder::Box({1, 1, 1}, MeshBuilder::kAllFaces & ~(MeshBuilder::kBack | MeshBuilder::kBottom));
    EXPECT_EQ(lamp.triangleCount(), 8u);
    for (const Vector3& n : lamp.normals) {
        EXPECT_GT(n.z, -0.5f);
        EXPECT_GT(n.y, -0.5f);
    }
    Mesh tyre = MeshBuilder::Cylinder(1, 1, 1, 8, MeshBuilder::kTop);
    EXPECT_EQ(tyre.triangleCount(), 16u + 6u);
    for (size_t i = 0; i < tyre.positions.size(); ++i) {
        if (tyre.positions[i].y < 0) {
            EXPECT_GT(tyre.normals[i].y, -0.5f) << "a bottom cap vertex";
        }
    }
    Mesh plate = MeshBuilder::Disc(1, 6);
    EXPECT_EQ(plate.triangleCount(), 4u);
    EXPECT_NEAR(Area(plate), 1.5f * std::sqrt(3.0f), 1e-4f);
    for (size_t i = 0; i + 2 < plate.indices.size(); i += 3) {
        Vector3 a = plate.positions[plate.indices[i]], b = plate.positions[plate.indices[i + 1]],
                c = plate.positions[plate.indices[i + 2]];
        EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0);
    }
}

// A slab stands on what hides its underside: the only opening is its foot,
// nothing faces down, and its rounding stays within the rounded outline.
TEST(MeshTest, SlabIsOpenOnlyAtItsFootAndStaysInItsOutline) {
    struct Case {
        const char* name;
        Vector3 size;
        float cornerRadius;
        int cornerSegments;
        float edgeRadius;
        int edgeSegments;
    };
    const Case cases[] = {
        {"tile", {0.94f, 0.12f, 0.94f}, 0.05f, 1, 0.05f, 1},
        {"pad", {0.92f, 0.12f, 1.08f}, 0.2f, 3, 0.04f, 1},
        {"block", {0.86f, 0.7f, 0.86f}, 0.12f, 2, 0.12f, 2},
        {"edge wider than corner", {1.0f, 0.3f, 0.6f}, 0.05f, 2, 0.2f, 2},
        {"square corners", {1.0f, 0.2f, 0.5f}, 0.0f, 3, 0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = MeshBuilder::Slab(c.size, c.cornerRadius, c.cornerSegments, c.edgeRadius, c.edgeSegments);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.normals.size(), m.positions.size());
        const Vector3 h = c.size * 0.5f;
        const float re = std::min(c.edgeRadius, c.cornerRadius);
        for (auto& [a, b] : OpenEdges(m)) {
            EXPECT_NEAR(a.y, -h.y, 1e-5f);
            EXPECT_NEAR(b.y, -h.y, 1e-5f);
        }
        float top = -1e9f;
        for (const Vector3& p : m.positions) {
            top = std::max(top, p.y);
            EXPECT_LE(std::abs(p.x), h.x + 1e-5f);
            EXPECT_LE(std::abs(p.z), h.z + 1e-5f);
            // In a corner, no further from the corner's centre than its radius.
            const float dx = std::abs(p.x) - (h.x - c.cornerRadius), dz = std::abs(p.z) - (h.z - c.cornerRadius);
            if (dx > 0 && dz > 0) EXPECT_LE(std::sqrt(dx * dx + dz * dz), c.cornerRadius + 1e-5f);
            // On the top, inside the rim of the edge's rounding.
            if (p.y > h.y - 1e-5f) {
                EXPECT_LE(std::abs(p.x), h.x - re + 1e-5f);
                EXPECT_LE(std::abs(p.z), h.z - re + 1e-5f);
            }
        }
        EXPECT_NEAR(top, h.y, 1e-5f);
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            uint32_t a = m.indices[i], b = m.indices[i + 1], k = m.indices[i + 2];
            Vector3 fn = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[k] - m.positions[a]);
            EXPECT_GT(Vector3::Dot(fn, m.normals[a] + m.normals[b] + m.normals[k]), 0);
            EXPECT_GE(fn.Normalized().y, -1e-4f);
            // Out of the block, which is convex: away from the middle of its foot.
            Vector3 centroid = (m.positions[a] + m.positions[b] + m.positions[k]) / 3.0f;
            EXPECT_GT(Vector3::Dot(fn, centroid - Vector3{0, -h.y, 0}), 0);
        }
    }
}

}  // namespace
