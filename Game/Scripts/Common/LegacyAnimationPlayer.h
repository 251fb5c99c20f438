#pragma once
// Plays the simple clip animation on its own object on request (bound to a
// button or an animation event in the scene data).
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class Animation;
}

class LegacyAnimationPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::Animation> _animation;

    void Play();

protected:
    void Awake() override;
};
