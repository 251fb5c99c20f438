#include "Engine/Spline/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Spline/PathGenerator.h"
#include "Engine/Spline/SplineComputer.h"
#include "Engine/Spline/SplineFollower.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using Engine::Spline;
using Engine::SplinePoint;
using Engine::Vector3;

namespace {

// Handles a third of the way to the neighbours along z: a point crossed along the road.
SplinePoint Crossed(Vector3 p, float handle) { return {p, p - Vector3{0, 0, handle}, p + Vector3{0, 0, handle}}; }

// Straight along z, with segments of lengths 1, 3 and 6.
Spline Uneven() {
    return Spline({Crossed({0, 0, 0}, 0.2f), Crossed({0, 0, 1}, 0.2f), Crossed({0, 0, 4}, 0.5f),
                   Crossed({0, 0, 10}, 1.0f)});
}

// A snake: sideways offsets, handles along z, as the level road lays its nodes.
Spline Snake() {
    std::vector<SplinePoint> pts;
    for (int i = 0; i < 6; ++i) pts.push_back(Crossed({i % 2 ? 1.5f : -1.5f, 0, 3.0f * i}, 1.2f));
    return Spline(pts);
}

void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(SplineTest, PercentsRunByArcLengthFromTheFirstPointToTheLast) {
    const Spline s = Uneven();
    EXPECT_NEAR(s.length(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.PointPercent(0), 0.0f);
    EXPECT_FLOAT_EQ(s.PointPercent(3), 1.0f);
    // Segment lengths, not point counts, decide where a point lies.
    EXPECT_NEAR(s.PointPercent(1), 0.1f, 1e-3f);
    EXPECT_NEAR(s.PointPercent(2), 0.4f, 1e-3f);
    // Out of range indices clamp to the ends.
    EXPECT_FLOAT_EQ(s.PointPercent(-2), 0.0f);
    EXPECT_FLOAT_EQ(s.PointPercent(9), 1.0f);
    // Equal percent steps are equal steps of road, even across uneven handles.
    for (float p : {0.05f, 0.25f, 0.5f, 0.75f, 0.95f}) EXPECT_NEAR(s.EvaluatePosition(p).z, 10.0f * p, 0.02f) << p;
}

TEST(SplineTest, EvaluatingAPointsPercentGivesThatPointAndTheRoadItRunsAlong) {
    const Spline s = Snake();
    for (int i = 0; i < s.pointCount(); ++i) {
        const Engine::SplineSample at = s.Evaluate(s.PointPercent(i));
        ExpectNear(at.position, s.points()[i].position, 0.01f);
        // Handles along z: the curve crosses every point heading forward.
        ExpectNear(at.direction, {0, 0, 1}, 0.02f);
    }
    // Between two points the snake leans sideways toward the next one.
    const Engine::SplineSample mid = s.Evaluate((s.PointPercent(0) + s.PointPercent(1)) * 0.5f);
    EXPECT_GT(mid.direction.x, 0.2f);
    EXPECT_NEAR(mid.direction.Magnitude(), 1.0f, 1e-4f);
}

TEST(SplineTest, PercentsOfPointsAndDistancesGrowStrictlyAlongTheCurve) {
    const Spline s = Snake();
    for (int i = 1; i < s.pointCount(); ++i) EXPECT_LT(s.PointPercent(i - 1), s.PointPercent(i));
    // Walking along: each step moves forward in z and never back (the snake never turns around).
    float lastZ = -1;
    for (int j = 0; j <= 200; ++j) {
        const float z = s.EvaluatePosition(j / 200.0f).z;
        EXPECT_GT(z, lastZ) << j;
        lastZ = z;
    }
    EXPECT_NEAR(s.DistanceToPercent(s.length() * 0.3f), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(s.DistanceToPercent(-4), 0.0f);
    EXPECT_FLOAT_EQ(s.DistanceToPercent(s.length() + 4), 1.0f);
}

TEST(SplineTest, DegenerateSplinesStillAnswer) {
    Spline none;
    EXPECT_FLOAT_EQ(none.PointPercent(0), 0.0f);
    ExpectNear(none.EvaluatePosition(0.5f), {0, 0, 0}, 0);
    Spline one({SplinePoint::At({1, 2, 3})});
    ExpectNear(one.EvaluatePosition(0.7f), {1, 2, 3}, 0);
    // Corners with no handles still give a direction.
    Spline corner({SplinePoint::At({0, 0, 0}), SplinePoint::At({2, 0, 0})});
    ExpectNear(corner.Evaluate(0).direction, {1, 0, 0}, 1e-3f);
    ExpectNear(corner.Evaluate(1).direction, {1, 0, 0}, 1e-3f);
    // All points in one place: the points share the percents evenly.
    Spline stacked({SplinePoint::At({1, 1, 1}), SplinePoint::At({1, 1, 1}), SplinePoint::At({1, 1, 1})});
    EXPECT_FLOAT_EQ(stacked.PointPercent(1), 0.5f);
}

struct SplineSceneTest : ::testing::Test {
    TestSupport::SceneFixture f;
    Engine::SplineComputer* computer = nullptr;
    void SetUp() override {
        computer = f.scene.CreateGameObject("Spline")->AddComponent<Engine::SplineComputer>();
        computer->SetPoints(Uneven().points());
    }
};

TEST_F(SplineSceneTest, AFollowerStandsAtItsPercentFacingAlongTheCurve) {
    Engine::GameObject* marker = f.scene.CreateGameObject("Marker");
    auto* follower = marker->AddComponent<Engine::SplineFollower>();
    follower->spline = computer;
    follower->offset = 0.5f;
    follower->SetPercent(0.4f);
    ExpectNear(marker->transform().position(), {0, 0.5f, 4}, 0.01f);
    ExpectNear(marker->transform().forward(), {0, 0, 1}, 1e-3f);
    follower->SetPercent(3.0f);
    EXPECT_FLOAT_EQ(follower->percent(), 1.0f);
    ExpectNear(marker->transform().position(), {0, 0.5f, 10}, 0.01f);
}

// The far end of the ribbon along the road, and its near end.
std::pair<float, float> ZRange(const Engine::Mesh& m) {
    float lo = 1e9f, hi = -1e9f;
    for (Vector3 p : m.positions) {
        lo = std::min(lo, p.z);
        hi = std::max(hi, p.z);
    }
    return {lo, hi};
}

TEST_F(SplineSceneTest, APathMeshEndsExactlyWhereItIsClippedAndGrowsWithTheClip) {
    Engine::GameObject* road = f.scene.CreateGameObject("Path");
    auto* renderer = road->AddComponent<Engine::MeshRenderer>();
    auto* path = road->AddComponent<Engine::PathGenerator>();
    path->spline = computer;
    path->width = 2;
    path->edgeWidth = 0.25f;
    path->edgeDrop = 0.05f;
    path->RebuildImmediate();
    ASSERT_EQ(renderer->mesh, path->mesh());
    const uint64_t versionBefore = path->mesh()->version();
    struct Case {
        float from, to, nearZ, farZ;
    };
    for (const Case& c : {Case{0, 1, 0, 10}, Case{0, 0.37f, 0, 3.7f}, Case{0.1f, 0.4f, 1, 4}, Case{0.55f, 0.551f, 5.5f, 5.51f}}) {
        path->SetClipRange(c.from, c.to);
        const Engine::Mesh& m = *path->mesh();
        ASSERT_FALSE(m.indices.empty()) << c.to;
        auto [lo, hi] = ZRange(m);
        EXPECT_NEAR(lo, c.nearZ, 0.01f) << c.from << ".." << c.to;
        EXPECT_NEAR(hi, c.farZ, 0.01f) << c.from << ".." << c.to;
        // Four columns a row: kerb, road, road, kerb; every index inside.
        EXPECT_EQ(m.positions.size() % 4, 0u);
        for (uint32_t i : m.indices) EXPECT_LT(i, m.positions.size());
        // Faces turn up: clockwise seen from above.
        const Vector3 a = m.positions[m.indices[0]], b = m.positions[m.indices[1]], cc = m.positions[m.indices[2]];
        EXPECT_GT(Vector3::Cross(b - a, cc - a).y, 0) << "triangle faces down";
        float width = 0;
        for (Vector3 p : m.positions) width = std::max(width, std::fabs(p.x));
        EXPECT_NEAR(width, 1.25f, 1e-3f);
    }
    EXPECT_GT(path->mesh()->version(), versionBefore);
    // Nothing left to draw once the clip closes.
    path->SetClipTo(0.1f);
    EXPECT_TRUE(path->mesh()->indices.empty());
}

TEST_F(SplineSceneTest, APathMeshFollowsNewPointsOfItsSpline) {
    Engine::GameObject* road = f.scene.CreateGameObject("Path");
    auto* path = road->AddComponent<Engine::PathGenerator>();
    path->spline = computer;
    path->SetClipTo(0.5f);
    EXPECT_NEAR(ZRange(*path->mesh()).second, 5.0f, 0.01f);
    computer->SetPoints({Crossed({0, 0, 0}, 1), Crossed({0, 0, 20}, 1)});
    EXPECT_NEAR(ZRange(*path->mesh()).second, 10.0f, 0.01f);
}

}  // namespace
