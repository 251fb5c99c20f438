/*
 * Checks the life of single tweens: easing, delays, loops, time scaling, killing, pausing, and
 * what callbacks may do while an update is running. Most tests advance time directly through
 * Tweens::UpdateAll in 0.1 s frames, while those that depend on the time scale or on object
 * destruction go through the fixture's Step. Tweens write to the fixture's float or to locals
 * captured by reference, and those values are compared with hand-computed ones. Handles are kept
 * after a tween ends to check that they still report its state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    // A float tween on `value` from its current value to `end`.
    Tween FloatTo(float end, float duration) {
        // The start value is not passed in; the tween reads it through the getter. That is why
        // consecutive tweens on `value` continue from wherever the last one left it.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Frames(int n, float dt = 0.1f) {
        // Gives the same step as scaled and unscaled time, so the global time scale plays no part
        // in tests that use this helper.
        for (int i = 0; i < n; ++i) Tweens::UpdateAll(dt, dt);
    }
    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, UsesTheDefaultEaseAndEndsExactlyOnTime) {
    Tween t = FloatTo(10, 1.0f);
    Frames(5);
    // No ease was set, so the expected value is computed from the default curve instead of a fixed
    // number.
    EXPECT_NEAR(value, 10 * EvaluateEase(kDefaultEase, 0.5f), 1e-4f);
    EXPECT_TRUE(t.IsActive());
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());

    // Eighteen frames of 1/60 s finish a 0.3 s tween, not nineteen.
    Tween u = FloatTo(0, 0.3f).SetEase(Ease::Linear);
    // Adding 1/60 eighteen times in floating point can land just under 0.3, so the end must be
    // recognised despite rounding. Otherwise the tween would need one more frame.
    for (int i = 0; i < 17; ++i) Tweens::UpdateAll(Time::kFixedStep, Time::kFixedStep);
    EXPECT_TRUE(u.IsActive());
    Tweens::UpdateAll(Time::kFixedStep, Time::kFixedStep);
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheDelayEnds) {
    Tween t = FloatTo(10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(4);
    value = 4;  // changed while the tween waits
    Frames(1);
    EXPECT_EQ(value, 4.0f) << "nothing is shown during the delay";
    // Five frames used up the delay and these five are half of the 1 s run: 4 + 0.5 * (10 - 4) =
    // 7. Elapsed leaves the delay out, so it reads 0.5 and not 1.
    Frames(5);
    EXPECT_NEAR(value, 7.0f, 1e-4f) << "half way from the value at the end of the delay";
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);
}

TEST_F(TweenTest, LoopTypesAcrossRuns) {
    struct Case {
        LoopType type;
        float at15, atEnd;  // after 1.5 s of 1 s runs from 0 to 10, and after both runs
    };
    // At 1.5 s the second run is half done. Restart goes 0 to 10 again, Yoyo goes back from 10 to
    // 0, and Incremental continues from 10 to 20, hence 5, 5 and 15.
    const Case cases[] = {
        {LoopType::Restart, 5, 10},
        {LoopType::Yoyo, 5, 0},
        {LoopType::Incremental, 15, 20},
    };
    for (const auto& c : cases) {
        value = 0;
        Tween t = FloatTo(10, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type);
        Frames(15);
        EXPECT_NEAR(value, c.at15, 1e-4f) << static_cast<int>(c.type);
        Frames(5);
        EXPECT_NEAR(value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
        EXPECT_FALSE(t.IsActive());
    }
    // Forever: still going after many runs, Complete ends the current run.
    value = 0;
    int completes = 0;
    Tween forever = FloatTo(10, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completes; });
    // 5.2 s is five full runs and 0.2 of the sixth. None of the finished runs fires OnComplete, so
    // the count is 1 only after the explicit Complete.
    Frames(52);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    forever.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    // 30 frames of 1/60 s are 0.5 s of real time, which the scaled tween does not see at scale 0.
    Step(30);  // the fixture hands the scaled and unscaled deltas over
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Time::SetTimeScale(2);
    // 15 frames are 0.25 s of real time. At scale 2 the scaled tween gains 0.5, while the other
    // gains 0.25 and reaches 0.75.
    Step(15);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    int a = 0, b = 0, other = 0;
    float va = 0, vb = 0;
    Tween ta = Tweens::To([&] { return va; }, [&](float v) { va = v; }, 10, 1)
                   .SetTarget(&a)
                   .OnComplete([&] { log.push_back("a complete"); })
                   .OnKill([&] { log.push_back("a kill"); });
    Tween tb = Tweens::To([&] { return vb; }, [&](float v) { vb = v; }, 10, 1)
                   .SetTarget(&b)
                   .OnComplete([&] { log.push_back("b complete"); })
                   .OnKill([&] { log.push_back("b kill"); });
    Tween to = FloatTo(10, 1).SetTarget(&other);
    Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    const float vaBefore = va;

    EXPECT_EQ(Tweens::Kill(&a), 1);
    EXPECT_EQ(Tweens::Kill(&b, true), 1);
    // OnKill fires in both cases; when the kill also completes, OnComplete comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_EQ(va, vaBefore) << "killed where it was";
    EXPECT_EQ(vb, 10.0f) << "completed jumps to the end";
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_FALSE(Tweens::IsTweening(&b));
    EXPECT_TRUE(to.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Frames(3);
    EXPECT_EQ(va, vaBefore);
    // The tween is already gone, so a second kill finds nothing and reports 0.
    EXPECT_EQ(Tweens::Kill(&a), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    // Kept apart from `log`, which must stay empty: the loose sequence's callback is expected to
    // run and the others are not.
    bool looseDone = false;
    GameObject* go = GameObject::Create("mover");
    Transform& t = go->transform();
    Tween move = TransformTweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
        log.push_back("kill");
    });
    // The sequence itself is tied to the object here, so its trailing callback has to die with it.
    Sequence bound = Sequence::Create().SetTarget(go);
    bound.Append(TransformTweens::Scale(t, 2.0f, 1.0f)).AppendCallback([&] { log.push_back("bound callback"); });
    // A sequence bound to nothing keeps its timeline and skips the dead tween.
    Sequence loose = Sequence::Create();
    loose.Append(TransformTweens::MoveLocal(t, {0, 1, 0}, 1.0f)).AppendCallback([&] { looseDone = true; });
    Step(10);
    EXPECT_TRUE(Tweens::IsTweening(&t));
    EXPECT_TRUE(Tweens::IsTweening(go)) << "a Transform's tweens belong to its GameObject";
    Destroy(go);
    Step(1);  // destroyed at the end of this frame
    // 120 frames are 2 s, enough to carry the loose sequence past the 1 s slot of its dead tween
    // and on to its callback.
    Step(120);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(looseDone);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensCreatedDuringAnUpdateStartInTheNextOne) {
    float second = 0;
    Tween follow;
    // The 0.1 s tween ends in the first frame, so `follow` is created in the middle of that
    // update. It must not be advanced by the same step; the next 0.1 s frame brings it to half of
    // its 0.2 s.
    FloatTo(1, 0.1f).OnComplete([&] {
        follow = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.2f).SetEase(Ease::Linear);
    });
    Frames(1);
    ASSERT_TRUE(follow.IsActive());
    EXPECT_EQ(follow.Elapsed(), 0.0f);
    EXPECT_EQ(second, 0.0f);
    Frames(1);
    EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayKillAndCompleteSafely) {
    Tween self;
    int updates = 0;
    // The lambda captures the handle by reference and runs only during an update, by which time
    // the assignment has been made.
    self = FloatTo(10, 1).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Tween other = FloatTo(5, 1);
    // Ends in the first frame, after `self` has had its update, so `self` counts exactly one.
    // KillAll then removes tweens while the update loop is still working through them.
    Tween killer = FloatTo(1, 0.1f).OnComplete([&] { Tweens::KillAll(); });
    Frames(3);
    EXPECT_EQ(updates, 1) << "killed by the tween that completed first in the same update";
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Completing itself from its own update: one OnComplete, stays at the end.
    int completes = 0;
    Tween c;
    // Complete is called from inside the tween's own update, which must not lead to a second
    // OnComplete or let later frames move the value.
    c = FloatTo(3, 1).OnUpdate([&] { c.Complete(); }).OnComplete([&] { ++completes; });
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTest, PauseGotoAndRestart) {
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
    Frames(2);
    t.Pause();
    Frames(3);
    // Two frames ran before the pause, and the three during it add nothing.
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    t.Goto(0.75f);
    // Goto shows the new value at once, without waiting for an update. From 0.75 s, three more
    // frames pass the end.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Frames(3);
    EXPECT_FALSE(t.IsActive());
    // The tween has already ended, but the handle can start it again.
    t.Restart();
    EXPECT_EQ(value, 0.0f) << "restart shows the start value read the first time";
    Frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);

    // A default-constructed handle refers to no tween. Setters still chain on it and control calls
    // do nothing.
    Tween empty;
    empty.SetEase(Ease::InBack).SetDelay(1).Kill();
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CurveEaseAndValueTypes) {
    Vector3 v{};
    Color c{1, 0, 0, 1};
    Quaternion q = Quaternion::identity();
    // The curve's output may go beyond 1: at progress 0.4 it gives 0.8, so y is 4 * 0.8 = 3.2.
    Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{2, 4, 6}, 1).SetEase(AnimationCurve::Linear(0, 0, 1, 2));
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    // Waits out the first colour tween, which drives the same variable. By then alpha is 0, so
    // half way to 0.5 is 0.25; with the alpha from creation time, 1, it would be 0.75.
    Tweens::ToAlpha([&] { return c; }, [&](Color x) { c = x; }, 0.5f, 1).SetEase(Ease::Linear).SetDelay(1);
    Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 90, 0), 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(v.y, 4 * 0.8f, 1e-4f) << "the curve gives 2 x progress";
    EXPECT_NEAR(c.r, 0.6f, 1e-5f);
    EXPECT_NEAR(c.b, 0.4f, 1e-5f);
    // 0.4 of the 90 degree turn is 36 degrees.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 36, 0)), 0.0f, 0.05f);
    Frames(6);
    EXPECT_NEAR(c.a, 0.0f, 1e-5f);
    Frames(5);
    EXPECT_NEAR(c.a, 0.25f, 1e-5f) << "alpha only, from the alpha at its start";
    EXPECT_NEAR(c.b, 1.0f, 1e-5f);
}

}  // namespace
