#pragma once
// One short animation of a screen element, played when the element shows or
// hides. Every animation runs on unscaled time, so screens keep their pace
// whatever the game's time scale.
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

class TweenAnimationBase : public Engine::Component {
public:
    float _duration = 0.3f;
    float _delay = 0;
    Engine::Ease _ease = Engine::kDefaultEase;

    virtual void Play() = 0;
};
