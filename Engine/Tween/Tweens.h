#pragma once
// The tween manager and the factories for tweens of plain values.
//
// The frame loop calls UpdateAll once a frame, in the tweens phase (after
// routines, before the after-frame updates): every playing tween on game
// time advances by the scaled delta, then every tween on unscaled time by
// the unscaled delta.
//
// When a tween starts: a tween created before UpdateAll in a frame (in an
// Update, a routine, input handling) takes its first step in that frame's
// UpdateAll; one created inside UpdateAll (in a tween callback) takes its
// first step in the next UpdateAll. Nothing is shown before the first step,
// and start values are read at that step (after the delay).
//
// Per frame the manager walks one list and allocates nothing; finished and
// killed tweens leave the list at the end of UpdateAll.
#include <functional>
#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class TweenCore;

class Tweens {
public:
    static void UpdateAll(float scaledDelta, float unscaledDelta);

    // Kills every tween whose target is `target` (or whose target belongs to
    // the GameObject `target`), inside sequences too; with `complete` each
    // first jumps to its end and fires OnComplete. Returns how many.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    // Tweens and sequences playing on their own (a sequence counts once).
    static int ActiveCount();
    static bool IsTweening(const void* target);

    // A tween from the current value (read when it starts) to `end`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    // Along the shorter arc.
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Only the opacity of a colour moves.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);
    // A plain value from `from` to `to`, handed to `onValue` on every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    // Puts a new tween on the list (factories do this).
    static void Register(std::shared_ptr<TweenCore> core);
};

}  // namespace Engine
