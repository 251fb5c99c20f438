#pragma once
// A handle to a running tween. Copies share one tween; an empty handle, or
// one whose tween has finished or been killed, ignores every call and reads
// as inactive, so owners can keep handles around without checking them.
//
// Settings are fluent and meant to be given right after creation, before the
// tween's first update (and before it is added to a sequence):
//
//   TransformTweens::Move(t, {0, 2, 0}, 0.5f)
//       .SetEase(Ease::OutBack)
//       .SetDelay(0.1f)
//       .OnComplete([this] { Land(); });
//
// A tween plays by itself from the next Tweens::UpdateAll on; one added to a
// Sequence is driven by that sequence instead (Pause and Play then do
// nothing, Kill and Complete still work).
#include <functional>
#include <memory>

#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

class Object;
class Transform;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // The curve's value at progress x (0..1) is the eased progress.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: how many runs; -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance on unscaled time (ignores the time scale).
    Tween& SetUpdate(bool unscaledTime);
    // What Tweens::Kill and IsTweening find the tween by. A scene object (or
    // a Transform, through its GameObject) also ends the tween silently (no
    // callbacks at all) once it is destroyed.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const Transform* target);
    Tween& SetTarget(const void* target);
    // After every change of the value.
    Tween& OnUpdate(std::function<void()> fn);
    // Once, when the last run reaches its end (or Complete is called).
    Tween& OnComplete(std::function<void()> fn);
    // Once, when the tween ends: after OnComplete, or when killed; not when its target was destroyed.
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    // Back to the start values and playing again (also after it completed; a killed tween stays dead).
    void Restart();
    // Jumps to the end values (the end of the current run when looping forever) and fires OnComplete.
    void Complete();
    void Kill(bool complete = false);
    // Shows the tween `seconds` after its delay, all runs counted; at or past the end it completes.
    void Goto(float seconds);

    bool IsActive() const { return core_ && core_->Alive(); }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    bool IsComplete() const { return core_ && core_->completed && !core_->killed; }
    // Time since the delay ended, all runs counted.
    float Elapsed() const;
    // Length of one run (the whole timeline of one run for a sequence).
    float Duration() const;
    // delay + all runs; infinity when looping forever.
    float FullDuration() const;

    bool valid() const { return core_ != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return core_ == o.core_; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace Engine
