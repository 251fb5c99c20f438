#include "Engine/Platform/FramePacer.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sys/prctl.h>
#include <time.h>
#endif

namespace Engine {

namespace {

// Sleeps until the steady clock reads `t`. On Linux the steady clock is the
// monotonic clock, so the kernel wakes us at an absolute time: a sleep that
// was interrupted or started late does not end late on top of it.
void SleepUntil(FramePacer::Clock::time_point t) {
#if defined(__linux__)
    static const bool tightTimers = [] {
        // Timers of an ordinary thread may fire up to 50 us late so the
        // kernel can batch wake-ups; a frame deadline wants them on time.
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
        return true;
    }();
    (void)tightTimers;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    timespec at{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
        // Interrupted by a signal: sleep on to the same absolute time.
    }
#else
    std::this_thread::sleep_until(t);
#endif
}

}  // namespace

void FramePacer::SetRate(int framesPerSecond) {
    rate_ = std::max(framesPerSecond, 0);
    period_ = rate_ > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_))
                        : Clock::duration::zero();
    anchored_ = false;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
    if (rate_ == kUnlimited) return now;
    if (!anchored_) {
        deadline_ = now + period_;
        anchored_ = true;
        return deadline_;
    }
    deadline_ += period_;
    // More than a whole frame behind: start a new grid from here.
    if (now - deadline_ > period_) deadline_ = now;
    return deadline_;
}

void FramePacer::WaitUntil(Clock::time_point deadline) {
    Clock::time_point now = Clock::now();
    if (deadline <= now) return;
    if (deadline - now > margin_) {
        const Clock::time_point wake = deadline - margin_;
        SleepUntil(wake);
        now = Clock::now();
        // Remember the latest recent wake-up, forgetting slowly, and keep the
        // spun part a little above it.
        const Clock::duration late = std::max(now - wake, Clock::duration::zero());
        lateWake_ = std::max(late, lateWake_ - lateWake_ / 64);
        margin_ = std::clamp(lateWake_ + lateWake_ / 4 + std::chrono::microseconds(50), kMinSpin, kMaxSpin);
    }
    while (Clock::now() < deadline) {
        // Spinning: the deadline is less than a millisecond away.
    }
}

}  // namespace Engine
