#pragma once
// A handle to a timeline of tweens, intervals and callbacks that plays as one
// tween (see SequenceCore for the timing rules). Build it right away, in the
// frame it is created; it starts playing at the next Tweens::UpdateAll.
//
//   Sequence s = Sequence::Create();
//   s.Append(TransformTweens::Scale(t, 1.2f, 0.1f))
//    .Append(TransformTweens::Scale(t, 1.0f, 0.1f))
//    .Join(Tweens::ToAlpha(getAlpha, setAlpha, 0, 0.1f))
//    .AppendCallback([this] { Done(); });
//
// A tween that is already in a sequence, or finished, cannot be added.
#include <functional>

#include "Engine/Tween/Tween.h"

namespace Engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new, empty sequence, registered with the manager.
    static Sequence Create();

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the item added last (0 when none).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    // The Tween settings, returning the sequence. A sequence's own timeline
    // is linear; easing belongs to the tweens inside it.
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetUpdate(bool unscaledTime) { Tween::SetUpdate(unscaledTime); return *this; }
    Sequence& SetTarget(const Object* t) { Tween::SetTarget(t); return *this; }
    Sequence& SetTarget(const Transform* t) { Tween::SetTarget(t); return *this; }
    Sequence& SetTarget(const void* t) { Tween::SetTarget(t); return *this; }
    Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
    Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
    Sequence& OnKill(std::function<void()> fn) { Tween::OnKill(std::move(fn)); return *this; }

private:
    SequenceCore* seq() const;
};

}  // namespace Engine
