#pragma once
// A tween of one placement property of a Transform, held by pointer (no
// callback in between: these are the tweens the game runs by the hundred).
#include <cstdint>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

class TransformTweenCore : public TweenCore {
public:
    enum class Channel : uint8_t {
        Position,        // world position
        LocalPosition,
        LocalScale,
        Rotation,        // world rotation, shorter arc
        LocalRotation,   // local rotation, shorter arc
        EulerAngles,     // world Euler angles, each angle blended on its own
        LocalEulerAngles,
    };

    TransformTweenCore(Transform& t, Channel c) : transform(&t), channel(c) {}

    Transform* transform;
    Channel channel;
    Vector3 from{};
    Vector3 to{};
    Quaternion fromRotation{};
    Quaternion toRotation{};

protected:
    void Capture() override;
    void Apply(float eased, int loop) override;
};

}  // namespace Engine
