/*
 * Checks when coroutines started on a component resume, what stops them, and how Event delivers to
 * its listeners. The small coroutines write marks or frame numbers through pointers to a test's
 * locals, so a test starts one on host, runs frames with Step and reads back what ran and when.
 * Those locals must outlive the last resume of the routine that writes to them.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class Host : public Component {};

struct RoutineTest : ::testing::Test, TestSupport::SceneFixture {
    // Member initializers run after the base classes are built, so the fixture's scene already
    // exists when this object is created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

Routine Delayed(std::vector<int>* log, float seconds, int mark) {
    co_await WaitForSeconds{seconds};
    log->push_back(mark);
}

Routine Frames(std::vector<int>* log) {
    log->push_back(Time::frameCount());
    co_await WaitForFrame{};
    log->push_back(Time::frameCount());
    co_await WaitForFrame{};
    log->push_back(Time::frameCount());
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOneStepAFrame) {
    std::vector<int> log;
    host->StartRoutine(Frames(&log));
    // The 0 was logged inside StartRoutine, before any frame had run.
    EXPECT_EQ(log, (std::vector<int>{0}));
    Step(3);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(RoutineTest, SecondsOfGameTimeEndInALaterFrame) {
    // 0.1 s at 1/60 s a frame ends in the sixth frame; zero waits for the next frame.
    struct Case { float seconds; int frame; } cases[] = {{0.1f, 6}, {0.0f, 1}, {-1.0f, 1}, {0.5f, 30}};
    for (const auto& c : cases) {
        // Restarts the frame count for each case, so ranAt counts from the start of this routine.
        Time::Reset();
        std::vector<int> log;
        host->StartRoutine(Delayed(&log, c.seconds, 1));
        EXPECT_TRUE(log.empty()) << "never inside the call";
        int ranAt = -1;
        // The limit lies above the longest case, 30 frames, so a routine that never resumes leaves
        // ranAt at -1 instead of looping forever.
        for (int f = 1; f <= 40 && ranAt < 0; ++f) {
            Step();
            if (!log.empty()) ranAt = Time::frameCount();
        }
        EXPECT_EQ(ranAt, c.frame) << c.seconds;
    }
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerDropsItsRoutines) {
    std::vector<int> log;
    host->StartRoutine(Delayed(&log, 0.05f, 1));
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    // The wait of 0.05 s is about three frames, so ten leave ample time for a routine that had
    // survived to write its mark.
    Step(10);
    EXPECT_TRUE(log.empty()) << "a deactivated owner's routine never resumes";

    host->StartRoutine(Delayed(&log, 0.05f, 2));
    scene.Destroy(&host->gameObject());
    Step(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectDoesNotStart) {
    std::vector<int> log;
    host->gameObject().SetActive(false);
    RoutineHandle h = host->StartRoutine(Frames(&log));
    EXPECT_FALSE(h.IsRunning());
    // Frames logs before its first wait, so an empty log shows that its body never ran.
    EXPECT_TRUE(log.empty());
}

Routine Until(bool* flag, int* resumedAt) {
    co_await WaitUntil{[flag] { return *flag; }};
    *resumedAt = Time::frameCount();
}

Routine Parent(std::vector<int>* log) {
    log->push_back(1);
    // Awaiting another routine holds the parent until that one has finished, so 3 always follows
    // 2.
    co_await Delayed(log, 0.05f, 2);
    log->push_back(3);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    bool flag = false;
    int resumedAt = -1;
    host->StartRoutine(Until(&flag, &resumedAt));
    Step(3);
    EXPECT_EQ(resumedAt, -1);
    flag = true;
    Step();
    // The flag was raised after frame 3, so the check in frame 4 is the first to see it.
    EXPECT_EQ(resumedAt, 4);

    std::vector<int> log;
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    Step(10);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

Routine StopsItself(Host* host, std::vector<int>* log) {
    co_await WaitForFrame{};
    log->push_back(1);
    // The call cannot end the running body, which goes on to its next wait. It is never resumed
    // from there, so 2 is not logged.
    host->StopAllRoutines();
    co_await WaitForFrame{};
    log->push_back(2);
}

TEST_F(RoutineTest, StoppingFromInsideARoutineIsSafe) {
    std::vector<int> log;
    RoutineHandle h = host->StartRoutine(StopsItself(host, &log));
    Step(4);
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, HandleStopsOneRoutineOnly) {
    std::vector<int> log;
    RoutineHandle a = host->StartRoutine(Delayed(&log, 0.05f, 1));
    host->StartRoutine(Delayed(&log, 0.05f, 2));
    // Both routines have the same owner, yet stopping through the handle leaves the other one
    // waiting.
    a.Stop();
    Step(10);
    EXPECT_EQ(log, (std::vector<int>{2}));
}

TEST(EventTest, RaisesInOrderAndUnsubscribeDuringRaiseIsSafe) {
    Event<int> ev;
    std::vector<std::string> log;
    // Declared before the first listener, which captures it by reference; the real token is filled
    // in below, before the first Raise.
    Event<int>::Token second = 0;
    ev.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        ev.Unsubscribe(second);
        ev.Subscribe([&](int) { log.push_back("late"); });
    });
    second = ev.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    ev.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
    ev.Raise(1);
    // The second listener is removed before its turn and is skipped. The one added during the
    // raise is not called until the next.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));
    log.clear();
    ev.Raise(2);
    // This raise adds another late listener, which again has to wait, so "late" appears once. It
    // also unsubscribes a token that is already gone, which changes nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "c2", "late"}));
}

TEST(EventTest, OwnerUnsubscribesAllItsCallbacks) {
    Event<> ev;
    int owner = 0, calls = 0;
    ev.Subscribe([&] { ++calls; }, &owner);
    ev.Subscribe([&] { ++calls; }, &owner);
    ev.Subscribe([&] { calls += 10; });
    ev.UnsubscribeOwner(&owner);
    ev.Raise();
    // Owned listeners add 1 each and the ownerless one adds 10, so exactly 10 shows that only the
    // latter ran.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(ev.ListenerCount(), 1u);
}

}  // namespace
