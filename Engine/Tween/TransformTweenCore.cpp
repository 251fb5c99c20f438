/*
 * Reads the start value of one Transform channel and writes the blend toward the preset end value
 * back through the same channel. The two switches must stay in step: a channel captured into from
 * but applied from fromRotation would blend from an unset start. The base Seek calls Capture once,
 * when the delay is over, before the first Apply.
 */
#include "Engine/Tween/TransformTweenCore.h"

#include "Engine/Tween/ValueTweenCore.h"

namespace Engine {

void TransformTweenCore::Capture() {
    switch (channel) {
        case Channel::Position: from = transform->position(); break;
        case Channel::LocalPosition: from = transform->localPosition(); break;
        case Channel::LocalScale: from = transform->localScale(); break;
        case Channel::Rotation: fromRotation = transform->rotation(); break;
        case Channel::LocalRotation: fromRotation = transform->localRotation(); break;
        case Channel::EulerAngles: from = transform->eulerAngles(); break;
        case Channel::LocalEulerAngles: from = transform->localEulerAngles(); break;
    }
}

void TransformTweenCore::Apply(float eased, int loop) {
    switch (channel) {
        case Channel::Position: transform->SetPosition(TweenBlend::Blend(from, to, eased, loop)); break;
        case Channel::LocalPosition: transform->SetLocalPosition(TweenBlend::Blend(from, to, eased, loop)); break;
        case Channel::LocalScale: transform->SetLocalScale(TweenBlend::Blend(from, to, eased, loop)); break;
        // Slerp takes no loop number, so Incremental runs repeat the same arc here, unlike the
        // vector channels, which pass loop to Blend.
        case Channel::Rotation: transform->SetRotation(Quaternion::Slerp(fromRotation, toRotation, eased)); break;
        case Channel::LocalRotation:
            transform->SetLocalRotation(Quaternion::Slerp(fromRotation, toRotation, eased));
            break;
        case Channel::EulerAngles: transform->SetEulerAngles(TweenBlend::Blend(from, to, eased, loop)); break;
        case Channel::LocalEulerAngles:
            transform->SetLocalEulerAngles(TweenBlend::Blend(from, to, eased, loop));
            break;
    }
}

}  // namespace Engine
