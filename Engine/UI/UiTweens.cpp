/*
 * Builds each tween from a getter and a setter over one component, then names that component as
 * the tween's target. The lambdas hold a raw pointer that does not keep the component alive, so a
 * tween made without SetTarget could outlive what it writes to.
 */
#include "Engine/UI/UiTweens.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"

namespace Engine::UI {

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration).SetTarget(g);
}

// The lambdas pass whole colours although the end value is alpha alone. Color writes the same
// field, so both running on one graphic compete for it.
Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::ToAlpha([g] { return g->color; }, [g](Engine::Color c) { g->color = c; }, endAlpha, duration)
        .SetTarget(g);
}

Tween UiTweens::Color(Graphic& graphic, Engine::Color end, float duration) {
    Graphic* g = &graphic;
    return Tweens::To([g] { return g->color; }, [g](Engine::Color c) { g->color = c; }, end, duration).SetTarget(g);
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, end,
                      duration)
        .SetTarget(r);
}

Tween UiTweens::AnchorPos3D(RectTransform& rect, Vector3 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition3D(); }, [r](Vector3 p) { r->SetAnchoredPosition3D(p); }, end,
                      duration)
        .SetTarget(r);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, end, duration)
        .SetTarget(r);
}

// Each step goes through SetValue, so the slider handles it like any other call to that setter.
Tween UiTweens::Value(Slider& slider, float end, float duration) {
    Slider* s = &slider;
    return Tweens::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, end, duration).SetTarget(s);
}

}  // namespace Engine::UI
