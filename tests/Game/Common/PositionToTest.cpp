/*
 * Tests PositionTo, which moves a transform in world space along an animation curve. Elapsed time
 * is first eased with the default ease, the eased value is looked up in the curve, and the result,
 * held between 0 and 1, blends from start to target. The start is either passed in or read at the
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Common/Extensions/TransformExtensions.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class PositionToTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    PositionToTest() { go = GameObject::Create("coin"); }
    Transform& t() { return go->transform(); }
    // The time at which the default-eased value of a 1 s tween reaches v.
    static float TimeOfValue(float v) {
        // Bisection, which relies on the ease rising from 0 to 1. Each round halves the interval,
        // so 60 rounds go down to the limit of a float.
        float lo = 0, hi = 1;
        for (int i = 0; i < 60; ++i) {
            const float mid = (lo + hi) / 2;
            (EvaluateEase(kDefaultEase, mid) < v ? lo : hi) = mid;
        }
        return lo;
    }
    GameObject* go;
};

TEST_F(PositionToTest, FollowsTheCurveOfTheDefaultEasedValue) {
    Tween tw = TransformExtensions::PositionTo(t(), {10, 0, 0}, AnimationCurve::Linear(0, 0, 1, 1), 1);
    EXPECT_EQ(tw.Duration(), 1.0f);
    // Eased value 0.5 on a straight curve is half way, so x is 5 of 10.
    tw.Goto(TimeOfValue(0.5f));
    EXPECT_NEAR(t().position().x, 5.0f, 1e-3f);
    Step(60);
    EXPECT_EQ(t().position(), (Vector3{10, 0, 0}));
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(PositionToTest, CurveValuesOutsideZeroToOneHoldAtTheEnds) {
    // Rises to 1.2 at x = 0.5, falls to -0.3 at x = 0.8, ends at 1.
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {0.8f, -0.3f, 0, 0}, {1, 1, 0, 0}});
    t().SetPosition({1, 2, 3});
    Tween tw = TransformExtensions::PositionTo(t(), {1, 2, 3}, {11, 4, 3}, curve, 1);
    // The curve gives 1.2 here, which unheld would put x at 1 + 10 * 1.2 = 13.
    tw.Goto(TimeOfValue(0.5f));
    EXPECT_EQ(t().position(), (Vector3{11, 4, 3})) << "exactly at the target, not beyond";
    // Here it gives -0.3, which unheld would put x at -2.
    tw.Goto(TimeOfValue(0.8f));
    EXPECT_EQ(t().position(), (Vector3{1, 2, 3})) << "exactly at the start, not before";
}

TEST_F(PositionToTest, StartIsTheWorldPositionAtTheCall) {
    GameObject* parent = GameObject::Create("counter");
    parent->transform().SetPosition({0, 5, 0});
    t().SetParent(&parent->transform(), false);
    t().SetLocalPosition({1, 0, 0});  // world (1, 5, 0)
    Sequence s = Sequence::Create();
    s.AppendInterval(0.5f).Append(TransformExtensions::PositionTo(t(), {1, 5, 10}, AnimationCurve::Linear(0, 0, 1, 1), 1));
    Step(10);
    t().SetPosition({100, 100, 100});  // moved before the tween begins
    // 40 frames in: the interval ended at frame 30, so the tween has begun and has overwritten the
    // position set above.
    Step(30);
    ASSERT_TRUE(s.IsActive());
    EXPECT_NEAR(t().position().x, 1.0f, 1e-4f) << "from the position at the call, in world space";
    EXPECT_NEAR(t().position().y, 5.0f, 1e-4f);
    EXPECT_GT(t().position().z, 0.0f);
    Step(60);
    EXPECT_EQ(t().position(), (Vector3{1, 5, 10}));
}

}  // namespace
