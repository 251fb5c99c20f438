/*
 * Builds tweens whose running value passes through a curve to give a point between start and
 * target. The overload without a start reads the current position and forwards it.
 */
#include "Game/Scripts/Common/Extensions/TransformExtensions.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

Tween TransformExtensions::PositionTo(Transform& transform, Vector3 target, const AnimationCurve& curve,
                                      float duration) {
    return PositionTo(transform, transform.position(), target, curve, duration);
}

Tween TransformExtensions::PositionTo(Transform& transform, Vector3 start, Vector3 target,
                                      const AnimationCurve& curve, float duration) {
    Transform* t = &transform;
    // Start, target and curve are copied because the callback runs after this call has returned.
    Tween tween = Tweens::Value(0, 1, duration, [t, start, target, curve](float x) {
        const float k = Mathf::Clamp01(curve.Evaluate(x));
        // From x = 2 to x = 6, a curve value of 0.25 gives 3, and 1.2 is clamped to 1 and gives 6.
        t->SetPosition(start + (target - start) * k);
    });
    tween.SetTarget(t);
    return tween;
}

Tween TransformExtensions::PositionTo(UI::RectTransform& rect, Vector3 start, Vector3 target,
                                      const AnimationCurve& curve, float duration) {
    UI::RectTransform* r = &rect;
    Tween tween = Tweens::Value(0, 1, duration, [r, start, target, curve](float x) {
        const float k = Mathf::Clamp01(curve.Evaluate(x));
        r->SetPosition(start + (target - start) * k);
    });
    // The callback moves the widget, but the tween is tied to its Transform.
    tween.SetTarget(&rect.transform());
    return tween;
}
