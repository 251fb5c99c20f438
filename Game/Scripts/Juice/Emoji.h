#pragma once
// A reaction that pops up over a target: its picture stays hidden until
// played, then shows at the target's place with its clip animation, always
// turned like the camera rig's camera. With a delay above zero it plays by
// itself that long after it is created (dropped if switched off first).
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class Animation;
}

class Emoji : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Engine::GameObject> _sprite;
    float _timeToEnableAfterStart = -1;
    Engine::Ref<Engine::Animation> _animation;

    void Play();

protected:
    void Awake() override;
    void Update() override;
};
