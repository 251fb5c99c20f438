/*
 * Tweens a canvas group's alpha, optionally from a set starting value.
 */
#include "Game/Scripts/UI/TweenAnimated/FadeAnimation.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiTweens.h"

void FadeAnimation::FindGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
}

void FadeAnimation::Awake() {
    FindGroup();
    if (_setInitial && _canvasGroup) _canvasGroup->alpha = _initialAlpha;
}

void FadeAnimation::Play() {
    // Looked up again in case Play runs before Awake.
    FindGroup();
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    if (_setInitial) group->alpha = _initialAlpha;
    // Stops the old fade without jumping to its end, so alpha stays where it is.
    Engine::Tweens::Kill(group, false);
    Engine::UI::UiTweens::Fade(*group, _targetAlpha, _duration).SetDelay(_delay).SetEase(_ease).SetUpdate(true);
}
