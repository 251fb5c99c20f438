#include <gtest/gtest.h>

#include <functional>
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
        Shape{"Cone", [] { return MeshBuilder::Cylinder(1, 0.5f, 1, 48); }, kPiF / 3 * (1 + 0.5f + 0.25f), 0.01f},
        Shape{"Sphere", [] { return MeshBuilder::Sphere(1, 48, 32); }, 4.0f / 3 * kPiF, 0.01f},
        Shape{"Capsule", [] { return MeshBuilder::Capsule(0.5f, 2, 32); },
              kPiF * 0.25f * 1.0f + 4.0f / 3 * kPiF * 0.125f, 0.02f},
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
