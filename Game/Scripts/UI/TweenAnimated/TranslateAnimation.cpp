/*
 * Awake records the rest position once, and each Play tweens between it and the offset point,
 * killing the tween of the play before.
 */
#include "Game/Scripts/UI/TweenAnimated/TranslateAnimation.h"

#include "Engine/UI/UiTweens.h"

void TranslateAnimation::Awake() {
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
    if (_rectTransform) {
        Engine::Vector2 p = _rectTransform->anchoredPosition();
        _initPos = {p.x, p.y, 0};
    }
}

void TranslateAnimation::Play() {
    if (_tween.IsActive()) _tween.Kill(false);
    Engine::UI::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    const Engine::Vector3 farEnd = _initPos + _offset;
    Engine::Vector3 end = farEnd;
    if (_from) {
        // With rest (10, 0) and offset (0, -50) the widget jumps to (10, -50) at once, before the
        // delay runs, then slides back to (10, 0).
        rt->SetAnchoredPosition({farEnd.x, farEnd.y});
        end = _initPos;
    }
    _tween = Engine::UI::UiTweens::AnchorPos3D(*rt, end, _duration).SetDelay(_delay).SetEase(_ease).SetUpdate(true);
}
