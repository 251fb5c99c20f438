#pragma once
// Holds a windowed run to its frame rate. Frames start on a grid of absolute
// deadlines one period apart, so a frame that took longer than usual does
// not push every later frame back, and the error of one wait does not add
// up over the next ones. A frame that starts late (within one period) is
// followed at once by the next, which is back on the grid; after a longer
// stall (a dragged window, a debugger) the grid starts again from now rather
// than racing through the frames it missed.
//
// Deciding when the next frame starts (Next) and waiting for it (WaitUntil)
// are kept apart: a platform whose own loop calls each frame (a browser)
// asks only the first and never blocks.
#include <chrono>

namespace Engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // A rate of 0 means unlimited: no waiting at all.
    static constexpr int kUnlimited = 0;

    explicit FramePacer(int framesPerSecond = 60) { SetRate(framesPerSecond); }

    // A new rate starts a new grid at the next call of Next.
    void SetRate(int framesPerSecond);
    int rate() const { return rate_; }
    Clock::duration period() const { return period_; }

    // Called when a frame's work is done, at `now`: when the next frame
    // should start. A time at or before `now` means at once.
    Clock::time_point Next(Clock::time_point now);

    // Blocks until `deadline`: sleeps on the system's timer to shortly
    // before it, then spins the last fraction of a millisecond, which a
    // sleep cannot promise to hit. The spun part grows when wake-ups come
    // late (a busy machine) and shrinks again when they are on time.
    void WaitUntil(Clock::time_point deadline);

    // The part of a wait that is spun rather than slept.
    Clock::duration spinMargin() const { return margin_; }

    static constexpr Clock::duration kMinSpin = std::chrono::microseconds(200);
    static constexpr Clock::duration kMaxSpin = std::chrono::microseconds(1500);

private:
    int rate_ = 60;
    Clock::duration period_{};
    Clock::time_point deadline_{};
    bool anchored_ = false;
    Clock::duration margin_ = std::chrono::microseconds(500);
    Clock::duration lateWake_{};  // decaying maximum of how late sleeps ended
};

}  // namespace Engine
