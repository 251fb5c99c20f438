#pragma once
// Slides its own widget between its rest anchored position (taken when it is
// created) and that position plus `_offset`: toward the offset, or with
// `_from` from the offset back to rest (a slide-in).
#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

class TranslateAnimation : public TweenAnimationBase {
public:
    Engine::Vector3 _offset{};
    bool _from = false;
    Engine::Vector3 _initPos{};
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Tween _tween;

    void Play() override;

protected:
    void Awake() override;
};
