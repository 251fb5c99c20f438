#include "Engine/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float TweenCore::Eased(float progress) const {
    if (curve) return curve->Evaluate(progress);
    return EvaluateEase(ease, progress, overshoot);
}

void TweenCore::LoopPoint(double e, double loopLength, int& loop, double& within) const {
    if (loopLength <= 0) {
        loop = Endless() ? 0 : std::max(loops, 1) - 1;
        within = 0;
        return;
    }
    if (e < loopLength - kTimeEpsilon || (e < loopLength && loops != 1)) {  // most frames of most tweens
        loop = 0;
        within = e;
        return;
    }
    if (!Endless() && e >= loopLength * loops - kTimeEpsilon) {
        loop = std::max(loops, 1) - 1;
        within = loopLength;
        return;
    }
    const double n = std::floor(e / loopLength);
    loop = static_cast<int>(std::min(n, 1e9));
    within = e - n * loopLength;
    if (finishing && loop > 0 && within < kTimeEpsilon) {
        // Completing an endless tween stops at the end of a run, not the start of the next.
        --loop;
        within = loopLength;
    }
}

void TweenCore::Seek(double t) {
    if (TargetGone()) {
        KillSilently();
        return;
    }
    position = t;
    if (!started) {
        if (t < delay) return;  // still waiting: the target keeps its own value
        started = true;
        Capture();
        if (!Alive()) return;
    }
    int loop;
    double within;
    LoopPoint(std::max(0.0, t - delay), duration, loop, within);
    float p = duration > 0 ? static_cast<float>(within / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
    Apply(Eased(p), loopType == LoopType::Incremental ? loop : 0);
    if (onUpdate && Alive()) onUpdate();
}

void TweenCore::Rewind() {
    // Showing run 0 at progress 0 puts the start values back.
    if (started && !TargetGone()) Apply(Eased(0.0f), 0);
    position = 0;
}

void TweenCore::Advance(double dt) {
    if (!Alive() || paused) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    const double end = Span();
    double t = position + dt;
    if (t >= end - kTimeEpsilon) t = end;
    Seek(t);
    if (Alive() && position >= end) Finish();
}

void TweenCore::CompleteNow() {
    if (!Alive() || finishing) return;
    finishing = true;
    double end = Span();
    if (Endless()) {
        int loop;
        double within;
        LoopPoint(std::max(0.0, position - delay), LoopDuration(), loop, within);
        end = delay + LoopDuration() * (loop + 1.0);
    }
    Seek(end);
    finishing = false;
    if (Alive()) Finish();
}

void TweenCore::Fire(std::function<void()>& callback) {
    if (!callback) return;
    // Held aside while it runs, so a callback that sets a new one does not
    // destroy itself mid-call; moving does not allocate.
    auto running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

void TweenCore::Finish() {
    if (!Alive()) return;
    completed = true;
    EndChildren(false);
    Fire(onComplete);
    if (!killed) Fire(onKill);
}

void TweenCore::KillNow(bool complete) {
    if (!Alive()) return;
    if (complete) {
        CompleteNow();
        if (killed) return;
        killed = true;
        return;  // Finish already reported the end
    }
    killed = true;
    EndChildren(true);
    Fire(onKill);
}

void TweenCore::KillSilently() {
    killed = true;
    EndChildren(true);
}

int TweenCore::KillMatching(const void* t, bool complete) {
    if (!Alive() || !Matches(t)) return 0;
    KillNow(complete);
    return 1;
}

}  // namespace Engine
