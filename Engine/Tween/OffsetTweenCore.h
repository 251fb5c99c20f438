#pragma once
// A tween that moves a Transform property away from its rest value and back:
// the base of punches and shakes. The rest value is read when the tween
// starts; the shape (Offset) is 0 at both ends, so the tween always ends at
// rest exactly.
#include <cstdint>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

class OffsetTweenCore : public TweenCore {
public:
    enum class Channel : uint8_t {
        LocalPosition,  // offset added to the local position
        LocalScale,     // offset added to the local scale
        LocalRotation,  // offset in Euler degrees, turned on top of the rest rotation
    };

    OffsetTweenCore(Transform& t, Channel c) : transform(&t), channel(c) {}

    Transform* transform;
    Channel channel;

protected:
    // The offset from rest at progress p (0..1).
    virtual Vector3 Offset(float p) const = 0;
    void Capture() override;
    void Apply(float eased, int loop) override;

private:
    Vector3 rest_{};
    Quaternion restRotation_{};
};

}  // namespace Engine
