#pragma once
// Game time. The frame loop advances it once at the start of every frame; the
// game only reads it. The time scale stays at 1 unless someone changes it.
namespace Engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // The headless step: 1/60 s.
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // A long stall (a dragged window, a breakpoint) is counted as at most this much.
    static constexpr float kMaxDelta = 1.0f / 10.0f;

    // Frame loop only: starts frame number frameCount()+1 after `unscaledDelta` seconds.
    static void BeginFrame(float unscaledDelta);
    // Back to frame 0 at time 0 (a new run, a new test).
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1;
};

}  // namespace Engine
