/*
 * Covers CallWithDelay, which runs a callback once after a delay in scaled time, as a routine
 * owned by a host component. The fixture's callback counts its runs and notes the frame, so the
 * tests can tell both whether and when it ran.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class Host : public Component {};

class CallWithDelayTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    CallWithDelayTest() {
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go;
    Host* host;
    int calls = 0;
    int frameOfCall = -1;
    std::function<void()> Count() {
        return [this] {
            ++calls;
            frameOfCall = Time::frameCount();
        };
    }
};

TEST_F(CallWithDelayTest, RunsOnceAfterTheDelayOfScaledTime) {
    struct Case {
        float delay;
        float timeScale;
        int frame;  // of 1/60 s
    };
    // At full speed 0.5 s is 30 frames of 1/60 s; at half speed each frame brings only 1/120 s, so
    // it takes 60. Zero and negative delays still wait for the next frame.
    for (const Case c : {Case{0, 1, 1}, Case{-2, 1, 1}, Case{0.5f, 1, 30}, Case{0.5f, 0.5f, 60}}) {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " scale " << c.timeScale);
        // Puts the frame count back to zero, so that frameOfCall can be compared with the case's
        // frame directly.
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        calls = 0;
        RoutineHandle h = ComponentExtensions::CallWithDelay(host, Count(), c.delay);
        EXPECT_EQ(calls, 0) << "never inside the call";
        EXPECT_TRUE(h.IsRunning());
        Step(c.frame - 1);
        EXPECT_EQ(calls, 0);
        Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(frameOfCall, c.frame);
        Step(5);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(CallWithDelayTest, TheHostOwnsTheWait) {
    // The 0.2 s wait needs 12 frames, so the host is switched off while the call is still pending.
    ComponentExtensions::CallWithDelay(host, Count(), 0.2f);
    Step(5);
    go->SetActive(false);
    Step(30);
    go->SetActive(true);
    Step(30);
    EXPECT_EQ(calls, 0) << "deactivation drops the call for good";

    RoutineHandle stopped = ComponentExtensions::CallWithDelay(host, Count(), 0.1f);
    stopped.Stop();
    ComponentExtensions::CallWithDelay(host, Count(), 0.1f);
    Step(1);
    Destroy(go);
    Step(30);
    EXPECT_EQ(calls, 0);
    // Without a host nothing is started, and the handle returned is an idle one.
    EXPECT_FALSE(ComponentExtensions::CallWithDelay(nullptr, Count(), 0).IsRunning());
}

}  // namespace
