/*
 * Passes the handle's calls on to the shared core, clamping settings on the way in. Setters skip
 * an empty handle and return it for chaining; they write straight to the core, so all copies of
 * the handle see the change. Calls that can fire callbacks first take their own share of the core,
 * so a callback that drops the last handle cannot destroy it mid-call.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        // Eased prefers a curve when one is set, so a leftover curve would hide the new ease.
        core_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) core_->curve = std::make_unique<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        // An endless child would have an infinite Span and never reach its end inside the
        // sequence.
        if (core_->nested && core_->loops < 0) core_->loops = 1;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        core_->target = target;
        core_->owner = target;
        core_->ownerLife = target ? target->LifeToken() : nullptr;
    }
    return *this;
}

Tween& Tween::SetTarget(const Transform* target) {
    if (core_) {
        // Kill can match either the Transform or its GameObject, but the life token comes from the
        // GameObject.
        const GameObject* go = target ? &target->gameObject() : nullptr;
        core_->target = target;
        core_->owner = go;
        core_->ownerLife = go ? go->LifeToken() : nullptr;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) {
        core_->target = target;
        // A bare pointer has no life token; keeping the old owner would let its destruction still
        // end this tween.
        core_->owner = nullptr;
        core_->ownerLife = nullptr;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (IsActive()) core_->paused = true;
}

void Tween::Play() {
    if (IsActive()) core_->paused = false;
}

void Tween::Restart() {
    auto core = core_;  // the callbacks below may drop this handle
    if (!core || core->killed) return;
    // The base Rewind leaves started set, so a replay uses the start values read the first time.
    core->Rewind();
    core->completed = false;
    core->paused = false;
    // A completed tween may have left the manager's list; checking listed avoids registering it
    // twice.
    if (!core->nested && !core->listed) Tweens::Register(core);
}

void Tween::Complete() {
    auto core = core_;
    if (core) core->CompleteNow();
}

void Tween::Kill(bool complete) {
    auto core = core_;
    if (core) core->KillNow(complete);
}

void Tween::Goto(float seconds) {
    auto core = core_;
    if (!core || !core->Alive()) return;
    const double end = core->Span();
    // With a delay of 1 and one run of 2 s, Goto(0.5) seeks to 1.5 and Goto(5) stops at 3. An
    // endless tween has an infinite end, so it is not capped and never finishes here.
    const double t = std::min(end, core->delay + std::max(0.0, static_cast<double>(seconds)));
    core->Seek(t);
    // A callback inside Seek may have ended the tween already, so Alive is asked again.
    if (core->Alive() && core->position >= end - TweenCore::kTimeEpsilon) core->Finish();
}

float Tween::Elapsed() const {
    // During the delay position is still below delay, and the clamp reads that as 0.
    return core_ ? static_cast<float>(std::max(0.0, core_->position - core_->delay)) : 0.0f;
}

float Tween::Duration() const { return core_ ? static_cast<float>(core_->LoopDuration()) : 0.0f; }

float Tween::FullDuration() const { return core_ ? static_cast<float>(core_->Span()) : 0.0f; }

}  // namespace Engine
