#pragma once
// Moving an object along a curve-shaped path between two world positions.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Tween.h"

namespace Engine::UI {
class RectTransform;
}

class TransformExtensions {
public:
    // A tween of a plain value from 0 to 1 over `duration` with the tweening
    // library's default ease and settings (no ease, delay or loops of its
    // own). On each update with value x the object's world position becomes
    // start + (target - start) * clamp(curve(x), 0, 1): a curve that dips
    // below 0 or rises above 1 holds at the start or the target. The start is
    // the world position at the moment of this call (not when the tween
    // begins), so the tween can be placed later in a sequence. The tween
    // targets the Transform and ends with its object.
    static Engine::Tween PositionTo(Engine::Transform& transform, Engine::Vector3 target,
                                    const Engine::AnimationCurve& curve, float duration);
    static Engine::Tween PositionTo(Engine::Transform& transform, Engine::Vector3 start, Engine::Vector3 target,
                                    const Engine::AnimationCurve& curve, float duration);
    // The same for a screen widget, in screen pixels (bottom left origin, y
    // up): what moves is the widget's pivot, through its anchored position.
    static Engine::Tween PositionTo(Engine::UI::RectTransform& rect, Engine::Vector3 start, Engine::Vector3 target,
                                    const Engine::AnimationCurve& curve, float duration);
};
