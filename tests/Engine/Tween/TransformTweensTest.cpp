/*
 * Checks the tweens that act on a Transform: moves, rotations, scales, paths, punches and shakes.
 * A shared fixture supplies one object and a fixed random seed, and tests step time in small
 * frames, sampling the Transform after each update where the motion itself matters. Some checks
 * compare exact midpoints and end points, others collect extremes over the whole run, such as the
 * largest step or the farthest swing. Effects that should return to rest are run for their full
 * duration before the rest pose is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Time/Random.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenPath.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class TransformTweensTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    TransformTweensTest() {
        // A fixed seed gives random effects such as the shakes the same sequence on each run, so
        // their thresholds do not pass or fail by chance.
        Random::InitState(7);
        go = GameObject::Create("thing");
    }
    Transform& t() { return go->transform(); }
    // Steps the tweens in small frames, calling `each` after every frame.
    template <class F>
    void Run(float seconds, F each, float dt = 1.0f / 240) {
        // Rounds instead of truncating: 0.5 s at 1/240 should be 120 frames, and a quotient just
        // below that would otherwise drop the last frame and leave the tween unfinished.
        const int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) {
            Tweens::UpdateAll(dt, dt);
            // Runs after the update, so the callback sees the pose that this frame produced.
            each();
        }
    }
    void Run(float seconds) {
        Run(seconds, [] {});
    }
    GameObject* go;
};

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    // Returning an AssertionResult instead of a bool lets a failed EXPECT_TRUE print both points.
    if (Vector3::Distance(a, b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

TEST_F(TransformTweensTest, MoveInWorldOrLocalSpaceUnderAParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    // Passing false keeps the local position, so the child starts at the parent's origin, (10, 0,
    // 0) in the world. Half way to (0, 0, 4) is then (5, 0, 2).
    t().SetParent(&parent->transform(), false);
    TransformTweens::Move(t(), {0, 0, 4}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(Near(t().position(), {5, 0, 2}));
    Run(0.5f);
    EXPECT_TRUE(Near(t().position(), {0, 0, 4}));

    TransformTweens::MoveLocal(t(), {1, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1.0f);
    EXPECT_TRUE(Near(t().localPosition(), {1, 0, 0}));
    // The local x of 1 is doubled by the parent's scale and added to its position: 10 + 2 * 1 =
    // 12.
    EXPECT_TRUE(Near(t().position(), {12, 0, 0}));
}

TEST_F(TransformTweensTest, RotateAlongTheShorterArcOrByAngles) {
    t().SetEulerAngles({0, 350, 0});
    TransformTweens::Rotate(t(), Vector3{0, 10, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // From 350 to 10 degrees the short way passes through 0 at half time; the long way would be at
    // 180.
    EXPECT_NEAR(Quaternion::Angle(t().rotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f) << "20 degrees, not 340";

    t().SetLocalEulerAngles({0, 0, 0});
    // As an orientation 360 degrees equals 0, so a shortest-arc turn would not move at all.
    // Interpolating the angles gives a full turn, with 90 degrees after a quarter of the time and
    // 180 after half.
    TransformTweens::RotateLocal(t(), Vector3{0, 360, 0}, 1, RotateMode::Angles).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(Quaternion::Angle(t().localRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
    Run(0.25f);
    EXPECT_NEAR(Quaternion::Angle(t().localRotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, PathsPassExactlyThroughTheirPoints) {
    const Vector3 start{0, 0, 0};
    const std::vector<Vector3> pts = {{2, 0, 0}, {2, 0, 3}, {-1, 1, 3}, {-1, 1, 3.5f}};
    TweenPath cr(PathType::CatmullRom, start, pts, 10);
    ASSERT_EQ(cr.SegmentCount(), 4);
    EXPECT_TRUE(Near(cr.PointAtDistance(cr.NodeDistance(0)), start, 1e-6f));
    // Node 0 is the start, so node i corresponds to pts[i - 1], and four points give four
    // segments.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Near(cr.PointAtDistance(cr.NodeDistance(i)), pts[i - 1], 1e-5f)) << i;
    // Longer than the straight lines between the points, but not by much.
    float chord = 0;
    Vector3 prev = start;
    for (auto p : pts) chord += Vector3::Distance(prev, p), prev = p;
    EXPECT_GT(cr.Length(), chord);
    EXPECT_LT(cr.Length(), chord * 1.25f);

    // Groups of (end, control 1, control 2): passes the ends, not the controls.
    const std::vector<Vector3> bez = {{1, 0, -1}, {0, 0, -1}, {0, 0, -1}, {12, 0, -1}, {2, 0, -1}, {12, 0, -1}, {9, 9, 9}};
    TweenPath bp(PathType::CubicBezier, start, bez, 10);
    // Seven points make two groups of three with one left over.
    ASSERT_EQ(bp.SegmentCount(), 2) << "the incomplete last group is ignored";
    EXPECT_TRUE(Near(bp.PointAtDistance(bp.NodeDistance(1)), {1, 0, -1}, 1e-5f));
    EXPECT_TRUE(Near(bp.PointAt(1), {12, 0, -1}, 1e-6f));
    // Half way along the first segment: (start + 3 c1 + 3 c2 + end) / 8.
    EXPECT_TRUE(Near(bp.SegmentPoint(0, 0.5f), {0.125f, 0, -0.875f}, 1e-5f));

    // The tween moves at even speed and comes close to every point on the way.
    t().SetPosition(start);
    std::vector<float> closest(pts.size(), 1e9f);
    Vector3 last = start;
    float maxStep = 0, minStep = 1e9f;
    TransformTweens::Path(t(), pts, 2, {PathType::CatmullRom, 20}).SetEase(Ease::Linear);
    // 480 frames over roughly 9 to 11 units give steps of about 0.02. A frame need not land
    // exactly on a point, but the nearest one falls within the 0.03 allowed below.
    Run(2.0f, [&] {
        const Vector3 p = t().position();
        for (size_t i = 0; i < pts.size(); ++i) closest[i] = std::min(closest[i], Vector3::Distance(p, pts[i]));
        const float step = Vector3::Distance(p, last);
        maxStep = std::max(maxStep, step);
        minStep = std::min(minStep, step);
        last = p;
    });
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_LT(closest[i], 0.03f) << i;
    EXPECT_TRUE(Near(t().position(), pts.back(), 1e-6f));
    // Compares the longest and shortest frame steps. The steps are straight-line distances, which
    // come out slightly short in bends, so the ratio is not exactly 1.
    EXPECT_LT(maxStep, minStep * 1.3f) << "constant speed along the path";
}

TEST_F(TransformTweensTest, PathFacingTurnsAlongTheWay) {
    t().SetPosition({0, 0, 0});
    TransformTweens::Path(t(), {{0, 0, 5}, {5, 0, 5}}, 1, {PathType::CatmullRom, 10, true, 0.05f}).SetEase(Ease::Linear);
    Run(0.1f);
    // A dot product above 0.9 between unit vectors means the facing is within about 26 degrees of
    // the direction.
    EXPECT_GT(Vector3::Dot(t().forward(), Vector3::forward()), 0.9f);
    Run(0.9f);
    EXPECT_GT(Vector3::Dot(t().forward(), Vector3::right()), 0.9f) << "faces along the last stretch at the end";
}

TEST_F(TransformTweensTest, PunchReachesThePushAndReturnsToRest) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case c : {Case{10, 1.0f}, Case{0, 0.0f}, Case{3, 0.0f}, Case{3, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        // Each case begins from scale 1, the rest value that the peak of 1.2 and the final
        // comparison are measured against.
        t().SetLocalScale({1, 1, 1});
        float highest = -1e9f, lowest = 1e9f;
        TransformTweens::PunchScale(t(), {0.2f, 0.2f, 0.2f}, 0.5f, c.vibrato, c.elasticity);
        Run(0.5f, [&] {
            // The push is equal on the axes, so x can serve for the peak and y for the low point.
            // The fine step of 1/4000 s takes 2000 samples, which keeps a short peak from falling
            // between frames.
            highest = std::max(highest, t().localScale().x);
            lowest = std::min(lowest, t().localScale().y);
        }, 1.0f / 4000);
        EXPECT_TRUE(Near(t().localScale(), {1, 1, 1}, 1e-6f));
        EXPECT_NEAR(highest, 1.2f, 0.01f);
        // With zero elasticity the scale may not drop below rest. Otherwise the required swing
        // grows with elasticity: below 0.95 for 1 and below 0.975 for 0.5.
        if (c.elasticity == 0)
            EXPECT_GE(lowest, 1.0f - 1e-6f) << "never swings past rest";
        else
            EXPECT_LT(lowest, 1.0f - 0.05f * c.elasticity) << "swings past rest";
        EXPECT_FALSE(Tweens::IsTweening(&t()));
    }
    // Rotation punches turn and come back.
    TransformTweens::PunchRotation(t(), {0, 30, 0}, 0.3f);
    Run(0.3f);
    EXPECT_NEAR(Quaternion::Angle(t().localRotation(), Quaternion::identity()), 0.0f, 0.01f);
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthFadesAndEndsAtRest) {
    const Vector3 rest{3, 1, 0};
    t().SetLocalPosition(rest);
    const Vector3 strength{1, 0.5f, 0};
    std::vector<float> offsets;
    bool beyond = false;
    TransformTweens::ShakePosition(t(), 1.0f, strength, 10, 45).SetEase(Ease::Linear);
    Run(1.0f, [&] {
        const Vector3 o = t().localPosition() - rest;
        // The flag gathers violations over all frames so that one failure is reported instead of
        // hundreds. The z strength is 0, so z has to stay exactly at rest.
        beyond |= std::fabs(o.x) > strength.x + 1e-5f || std::fabs(o.y) > strength.y + 1e-5f || o.z != 0;
        offsets.push_back(o.Magnitude());
    });
    EXPECT_FALSE(beyond) << "outside the per-axis strength";
    EXPECT_TRUE(Near(t().localPosition(), rest, 1e-6f));
    // One second at 1/240 gives 240 samples, so `q` is 60 and the first and last quarter are
    // compared by their peaks.
    const size_t q = offsets.size() / 4;
    const float early = *std::max_element(offsets.begin(), offsets.begin() + q);
    const float late = *std::max_element(offsets.end() - q, offsets.end());
    EXPECT_GT(early, 0.3f);
    EXPECT_LT(late, early * 0.45f) << "fades out";
    // Not snapped to whole units: plenty of distinct fractional offsets.
    std::sort(offsets.begin(), offsets.end());
    // Sorting destroys the time order, so the early and late peaks have to be taken before this
    // point.
    EXPECT_GT(std::unique(offsets.begin(), offsets.end()) - offsets.begin(), 100);

    // Without fade-out the last jolt is as strong as the first, and it still ends at rest.
    offsets.clear();
    TransformTweens::ShakePosition(t(), 1.0f, strength, 10, 45, false).SetEase(Ease::Linear);
    Run(1.0f, [&] { offsets.push_back((t().localPosition() - rest).Magnitude()); });
    // `q` still fits because this run has the same length and frame step.
    const float lateNoFade = *std::max_element(offsets.end() - q, offsets.end());
    EXPECT_GT(lateNoFade, 0.3f);
    EXPECT_TRUE(Near(t().localPosition(), rest, 1e-6f));

    // Rotation and scale shakes come back too.
    TransformTweens::ShakeRotation(t(), 0.4f, {0, 0, 20});
    // Started alongside the rotation shake on the same Transform; they drive different properties,
    // so both can return to rest.
    TransformTweens::ShakeScale(t(), 0.4f, {0.3f, 0.3f, 0.3f});
    Run(0.4f);
    EXPECT_NEAR(Quaternion::Angle(t().localRotation(), Quaternion::identity()), 0.0f, 0.01f);
    EXPECT_TRUE(Near(t().localScale(), {1, 1, 1}, 1e-6f));
}

TEST_F(TransformTweensTest, KillingTheTransformCompletesItsTweensInSequences) {
    Sequence s = Sequence::Create();
    s.Append(TransformTweens::Move(t(), {1, 0, 0}, 1)).Join(TransformTweens::Scale(t(), 3.0f, 1));
    Step(3);
    // The tweens are owned by a sequence and only partly done, yet they are found and counted one
    // by one, and completing them puts both properties at their end values.
    EXPECT_EQ(Tweens::Kill(go, true), 2) << "Kill by GameObject finds its Transform's tweens";
    EXPECT_TRUE(Near(t().position(), {1, 0, 0}, 1e-6f));
    EXPECT_TRUE(Near(t().localScale(), {3, 3, 3}, 1e-6f));
}

}  // namespace
