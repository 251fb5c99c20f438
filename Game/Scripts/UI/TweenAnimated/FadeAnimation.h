#pragma once
// Fades a canvas group (its own, unless another is set) to `_targetAlpha`.
// A new fade stops whatever else was fading the same group, so a fade-out
// that begins before the fade-in ended takes over from where it is.
#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

class FadeAnimation : public TweenAnimationBase {
public:
    float _targetAlpha = 1;
    bool _setInitial = false;
    float _initialAlpha = 0;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;

    void Play() override;

protected:
    void Awake() override;

private:
    void FindGroup();
};
