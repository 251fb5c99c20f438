#pragma once
// Scales its own object between its rest scale (taken when it is created)
// and a far end of `_targetScale` x `_targetScaleMultiplier`: toward the far
// end, or with `_from` from the far end back to rest (a pop-in).
#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

class ScaleAnimation : public TweenAnimationBase {
public:
    Engine::Vector3 _targetScale{1, 1, 1};
    float _targetScaleMultiplier = 0.9f;
    bool _from = false;
    Engine::Vector3 _initScale{1, 1, 1};
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Tween _tween;

    void Play() override;

protected:
    void Awake() override;
};
