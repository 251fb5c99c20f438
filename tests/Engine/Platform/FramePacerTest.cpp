#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Engine/Platform/FramePacer.h"

using Engine::FramePacer;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

// Frames whose work ends at the given times (ms from the first frame's
// end); the start of each next frame the pacer asks for, in ms.
std::vector<double> Deadlines(FramePacer& pacer, const std::vector<double>& workEnds) {
    const Clock::time_point t0{};
    std::vector<double> out;
    for (double ms : workEnds) {
        const auto now = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
        out.push_back(std::chrono::duration<double, std::milli>(pacer.Next(now) - t0).count());
    }
    return out;
}

TEST(FramePacerTest, FramesStartOnAGridOfDeadlinesThatLateFramesDoNotMove) {
    struct Case {
        const char* what;
        int rate;
        std::vector<double> workEnds, starts;
    };
    const double p = 1000.0 / 60;
    const std::vector<Case> cases{
        {"early frames wait for the grid", 60, {0, p + 5, 2 * p + 1}, {p, 2 * p, 3 * p}},
        // A frame 3 ms late starts the next at once (its deadline has
        // passed) and the one after is back on the grid.
        {"a late frame is made up", 60, {0, 2 * p + 3, 2 * p + 5}, {p, 2 * p, 3 * p}},
        // More than a whole frame behind: no burst of frames to catch up,
        // a new grid from the late frame.
        {"a stall starts a new grid", 60, {0, 100, 101}, {p, 100, 100 + p}},
        {"unlimited never waits", FramePacer::kUnlimited, {0, 1, 1.5}, {0, 1, 1.5}},
        {"30 frames a second", 30, {0, 10, 2 * 33.333 + 1}, {33.333, 66.667, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(c.rate);
        const std::vector<double> got = Deadlines(pacer, c.workEnds);
        ASSERT_EQ(got.size(), c.starts.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.starts[i], 0.01) << "frame " << i;
    }
}

TEST(FramePacerTest, ANewRateStartsANewGrid) {
    FramePacer pacer(60);
    Deadlines(pacer, {0, 10});
    pacer.SetRate(20);
    EXPECT_EQ(pacer.rate(), 20);
    EXPECT_NEAR(Deadlines(pacer, {500})[0], 550, 0.01);
    pacer.SetRate(-5);
    EXPECT_EQ(pacer.rate(), FramePacer::kUnlimited);
}

TEST(FramePacerTest, WaitingEndsAtTheDeadlineNotBefore) {
    FramePacer pacer(60);
    for (auto wait : {0us, 300us, 3000us}) {
        const Clock::time_point deadline = Clock::now() + wait;
        pacer.WaitUntil(deadline);
        EXPECT_GE(Clock::now(), deadline);
    }
    EXPECT_GE(pacer.spinMargin(), FramePacer::kMinSpin);
    EXPECT_LE(pacer.spinMargin(), FramePacer::kMaxSpin);
}

}  // namespace
