#pragma once
// A tween of a value read through a getter and written through a setter:
// floats, 2- and 3-vectors and colours blend linearly, quaternions turn along
// the shorter arc. Without a getter the start value is fixed at creation.
#include <functional>

#include "Engine/Math/Math.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

namespace TweenBlend {
template <class T>
T Blend(const T& from, const T& to, float t, int loop) {
    const T change = to - from;
    return from + change * (static_cast<float>(loop) + t);
}
inline Quaternion Blend(const Quaternion& from, const Quaternion& to, float t, int) {
    return Quaternion::Slerp(from, to, t);
}
}  // namespace TweenBlend

template <class T>
class ValueTweenCore : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to{};

protected:
    void Capture() override {
        if (getter) from = getter();
    }
    void Apply(float eased, int loop) override {
        if (setter) setter(TweenBlend::Blend(from, to, eased, loop));
    }
};

}  // namespace Engine
