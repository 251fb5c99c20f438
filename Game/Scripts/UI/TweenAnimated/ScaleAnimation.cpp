/*
 * Scales its object to a target, or with _from set, from that target back to the scale recorded in
 * Awake, which must therefore run before Play.
 */
#include "Game/Scripts/UI/TweenAnimated/ScaleAnimation.h"

#include "Engine/Tween/TransformTweens.h"

void ScaleAnimation::Awake() {
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
    _initScale = transform().localScale();
}

void ScaleAnimation::Play() {
    if (_tween.IsActive()) _tween.Kill(false);
    const Engine::Vector3 farEnd = Engine::Vector3::Scale(_targetScale, Engine::Vector3::one() * _targetScaleMultiplier);
    Engine::Vector3 end = farEnd;
    if (_from) {
        // Applied at once, so the object already shows this scale during the delay.
        transform().SetLocalScale(farEnd);
        end = _initScale;
    }
    _tween = Engine::TransformTweens::Scale(transform(), end, _duration).SetDelay(_delay).SetEase(_ease).SetUpdate(true);
}
