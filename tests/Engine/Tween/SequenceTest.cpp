/*
 * Drives sequences of tweens by hand and checks both the values they write and the order in which
 * their callbacks fire. Each test builds a timeline from linear tweens on local floats, advances
 * it through Tweens::UpdateAll with fixed steps, and compares the floats and the shared log with
 * hand-computed results. Completion callbacks and plain notes write to the same log, so one
 * comparison covers their relative order. Time adds up over the calls within a test, so changing
 * one frame count shifts the expectations after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

class SequenceTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    // A linear tween of `v` to `end` that logs its completion.
    Tween Lin(float& v, float end, float duration, std::string name) {
        // The getter and setter hold `v` by reference, so the caller's float has to outlive the
        // tween. The ease is set to linear so that expected values are plain proportions of the
        // duration.
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { log.push_back(name); });
    }
    std::function<void()> Note(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Tweens::UpdateAll(dt, dt);
    }
    Log log;
};

// Frame counts add up to 1.0 s, 2.2 s and 3.0 s. At 1.0 s `a` and `d` are both half done, and at
// 2.2 s `c` is 0.2 s into its run.
TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Sequence::Create();
    s.Append(Lin(a, 1, 1, "a"))           // 0..1
        .Join(Lin(b, 1, 0.5f, "b"))       // 0..0.5, with a
        .AppendInterval(0.5f)             // 1..1.5 empty
        .Append(Lin(c, 1, 1, "c"))        // 1.5..2.5
        .Insert(0.25f, Lin(d, 1, 0.5f, "d"))  // 0.25..0.75
        .PrependInterval(0.5f);           // everything 0.5 later
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    // Now a 0.5..1.5, b 0.5..1, d 0.75..1.25, c 2..3.
    Frames(10);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 1.0f, 1e-4f);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    EXPECT_EQ(c, 0.0f);
    Frames(12);
    EXPECT_NEAR(c, 0.2f, 1e-4f);
    EXPECT_EQ(d, 1.0f);
    Frames(8);
    EXPECT_EQ(c, 1.0f);
    // Completion follows the end times 1, 1.25, 1.5 and 3, not the order in which the tweens were
    // added.
    EXPECT_EQ(log, (Log{"b", "d", "a", "c"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneHugeStepStillRunsEverythingInTimelineOrder) {
    float v = 0;
    Sequence s = Sequence::Create();
    s.Append(Lin(v, 10, 1, "to 10"))  // 0..1
        .Append(Lin(v, 20, 1, "to 20"))   // 1..2, starts from 10
        // Added out of time order on purpose.
        .InsertCallback(1.5f, Note("cb 1.5"))
        .InsertCallback(0.5f, Note("cb 0.5"))
        .AppendCallback(Note("cb end"))
        .OnComplete(Note("sequence"));
    s.OnUpdate([&] { log.push_back("update " + std::to_string(static_cast<int>(v))); });
    // A single 5 s step passes the whole 2 s timeline. Entries still run by time, "to 20" finishes
    // before the callback that shares its end time, and the sequence's own update is reported
    // once, after the entries and before its completion.
    Tweens::UpdateAll(5, 5);
    EXPECT_EQ(log, (Log{"cb 0.5", "to 10", "cb 1.5", "to 20", "cb end", "update 20", "sequence"}));
    EXPECT_EQ(v, 20.0f);
}

TEST_F(SequenceTest, ASecondTweenStartsFromWhereTheFirstLeftTheValue) {
    float v = 0;
    Sequence s = Sequence::Create();
    s.Append(Lin(v, 10, 1, "up")).Append(Lin(v, 4, 1, "down"));
    // At 1.5 s the second tween is half done. Its start value is read when its turn comes; read at
    // Append it would be 0 and the result here would be 2.
    Frames(15);
    EXPECT_NEAR(v, 7.0f, 1e-4f);  // half way from 10 to 4
}

// The first three callbacks all sit at time 0, so the kill has to cut short the step that is
// already running, not just later frames. OnKill fires and OnComplete does not.
TEST_F(SequenceTest, KillingInsideACallbackStopsAtOnce) {
    float v = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback(Note("first"))
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback(Note("never"))
        .Append(Lin(v, 1, 1, "tween"))
        .OnComplete(Note("complete"))
        .OnKill(Note("killed"));
    Frames(20);
    EXPECT_EQ(log, (Log{"first", "killed"}));
    EXPECT_EQ(v, 0.0f);

    // Killing everything from a callback of a nested sequence.
    log.clear();
    Sequence inner = Sequence::Create();
    inner.AppendCallback(Note("inner")).AppendCallback([] { Tweens::KillAll(); }).AppendCallback(Note("inner late"));
    Sequence outer = Sequence::Create();
    outer.Append(Lin(v, 1, 0.1f, "lead")).Append(inner).AppendCallback(Note("outer late"));
    // The first 1 s step already passes the 0.1 s lead, so KillAll runs from inside the inner
    // sequence while the outer one is being advanced. Neither may go on to its later callback.
    Frames(10, 1.0f);
    EXPECT_EQ(log, (Log{"lead", "inner"}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheSequence) {
    float v = 0;
    Tween t = Lin(v, 10, 1, "t");
    Sequence s = Sequence::Create();
    s.AppendInterval(1).Append(t);
    Frames(5);
    EXPECT_EQ(v, 0.0f) << "waits for its place in the sequence";
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the sequence counts once";
    EXPECT_TRUE(t.IsActive());
    Sequence other = Sequence::Create();
    other.Append(t);  // already taken: ignored
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    Frames(10);
    // 1.5 s on the sequence's clock is 0.5 s into `t`, which occupies 1..2, hence half of 10.
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    Frames(5);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(SequenceTest, LoopsRestartAndYoyoReplayTheTimeline) {
    float v = 0;
    Sequence s = Sequence::Create();
    s.Append(Lin(v, 10, 1, "t")).AppendCallback(Note("cb")).SetLoops(3, LoopType::Restart);
    // 2.5 s is two full runs plus half of the third, so the log holds two pairs. The callback
    // fires again on each run, which makes six entries after 3 s.
    Frames(25);
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    EXPECT_EQ(log, (Log{"t", "cb", "t", "cb"}));
    Frames(5);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_FALSE(s.IsActive());

    float w = 0;
    Sequence y = Sequence::Create();
    y.Append(Lin(w, 10, 1, "w")).SetLoops(2, LoopType::Yoyo);
    Frames(14);
    // 1.4 s is 0.4 s into the backward run: 10 - 4 = 6.
    EXPECT_NEAR(w, 6.0f, 1e-4f) << "on the way back";
    Frames(6);
    EXPECT_NEAR(w, 0.0f, 1e-4f);
    EXPECT_FALSE(y.IsActive());
}

TEST_F(SequenceTest, RestartAndCompleteAndKillByTarget) {
    float v = 0;
    int target = 0;
    Sequence s = Sequence::Create();
    s.Append(Lin(v, 10, 1, "a")).Append(Lin(v, 0, 1, "b").SetTarget(&target)).AppendCallback(Note("end"));
    Frames(15);
    // Restarted half way through "b", the sequence shows the value from before "a". The log is
    // cleared further down because "a" already finished once before the restart.
    s.Restart();
    EXPECT_EQ(v, 0.0f);
    Frames(5);
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    log.clear();
    s.Complete();
    EXPECT_EQ(log, (Log{"a", "b", "end"}));
    EXPECT_EQ(v, 0.0f);

    // Killing a target inside a sequence leaves the rest of the timeline running.
    float u = 0;
    log.clear();
    Sequence k = Sequence::Create();
    k.Append(Lin(u, 10, 1, "x").SetTarget(&target)).Append(Lin(u, 20, 1, "y")).OnComplete(Note("k done"));
    Frames(5);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    // The count is 1 because "b", which had the same target, ended with the first sequence.
    // Completing "x" moves `u` to its end value at 0.5 s, but its slot still lasts until 1 s.
    EXPECT_EQ(Tweens::Kill(&target, true), 1);
    EXPECT_EQ(u, 10.0f);
    EXPECT_EQ(log, (Log{"x"}));
    Frames(10);
    // The timeline is now at 1.5 s, so "y" is half way from 10 to 20.
    EXPECT_NEAR(u, 15.0f, 1e-4f);
    Frames(5);
    EXPECT_EQ(log, (Log{"x", "y", "k done"}));
}

}  // namespace
