#pragma once
// Tweens of screen widgets. Each targets the component it moves (so
// Tweens::Kill(&group) stops a fade) and ends silently when that component
// is destroyed. Start values are read when the tween starts, after its delay.
#include "Engine/Math/Math.h"
#include "Engine/Tween/Tween.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Color(Graphic& graphic, Engine::Color end, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPos3D(RectTransform& rect, Vector3 end, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
    static Tween Value(Slider& slider, float end, float duration);
};

}  // namespace Engine::UI
