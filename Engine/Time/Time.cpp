/*
 * Limits the frame's real delta to 0..kMaxDelta before scaling it, so a 0.5 s stall at time scale
 * 2 moves unscaledTime() by 0.1 and time() by 0.2.
 */
#include "Engine/Time/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    if (unscaledDelta > kMaxDelta) unscaledDelta = kMaxDelta;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
}

}  // namespace Engine
