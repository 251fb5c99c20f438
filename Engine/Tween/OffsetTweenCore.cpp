/*
 * Stores the property's value in Capture, then has Apply write that rest value combined with the
 * current offset. Because each update starts from rest and not from the present value, offsets
 * never add up, and Capture has to run first.
 */
#include "Engine/Tween/OffsetTweenCore.h"

namespace Engine {

void OffsetTweenCore::Capture() {
    switch (channel) {
        case Channel::LocalPosition: rest_ = transform->localPosition(); break;
        case Channel::LocalScale: rest_ = transform->localScale(); break;
        case Channel::LocalRotation: restRotation_ = transform->localRotation(); break;
    }
}

void OffsetTweenCore::Apply(float eased, int) {
    const Vector3 o = Offset(Mathf::Clamp01(eased));
    switch (channel) {
        case Channel::LocalPosition: transform->SetLocalPosition(rest_ + o); break;
        case Channel::LocalScale: transform->SetLocalScale(rest_ + o); break;
        case Channel::LocalRotation: transform->SetLocalRotation(restRotation_ * Quaternion::Euler(o)); break;
    }
}

}  // namespace Engine
