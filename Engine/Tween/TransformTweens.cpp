/*
 * Builds the core for each kind of Transform tween, registers it with the manager and returns a
 * handle. Apart from Path, the public methods only choose a channel and convert the end value, and
 * the helpers Vector, Turn, Punch and Shake create the matching core. Every core then goes through
 * Start, which gives it its duration and target, so a new kind of tween should end there too.
 */
#include "Engine/Tween/TransformTweens.h"

#include <algorithm>

#include "Engine/Tween/OffsetTweenCore.h"
#include "Engine/Tween/PathTweenCore.h"
#include "Engine/Tween/PunchTweenCore.h"
#include "Engine/Tween/ShakeTweenCore.h"
#include "Engine/Tween/TransformTweenCore.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

namespace {

using Channel = TransformTweenCore::Channel;

// Takes over a finished core whose end values are already set. A negative duration becomes 0,
// which the base Seek shows as progress 1 as soon as the delay is over.
Tween Start(Transform& t, std::shared_ptr<TweenCore> core, float duration) {
    core->duration = std::max(0.0f, duration);
    // Registration has to come before the next line, which moves core out and leaves it null.
    Tweens::Register(core);
    Tween handle(std::move(core));
    // A Transform pointer picks the overload that ties the tween to the GameObject's life; the
    // const void* one would leave it without an owner.
    handle.SetTarget(&t);
    return handle;
}

Tween Vector(Transform& t, Channel c, Vector3 end, float duration) {
    auto core = std::make_shared<TransformTweenCore>(t, c);
    core->to = end;
    return Start(t, std::move(core), duration);
}

Tween Turn(Transform& t, Channel c, Quaternion end, float duration) {
    auto core = std::make_shared<TransformTweenCore>(t, c);
    // Slerp expects unit quaternions, so an end of another length is scaled here once instead of
    // on every frame.
    core->toRotation = end.Normalized();
    return Start(t, std::move(core), duration);
}

Tween Punch(Transform& t, OffsetTweenCore::Channel c, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start(t, std::make_shared<PunchTweenCore>(t, c, punch, vibrato, elasticity), duration);
}

Tween Shake(Transform& t, OffsetTweenCore::Channel c, float duration, Vector3 strength, int vibrato, float randomness,
            bool fadeOut) {
    return Start(t, std::make_shared<ShakeTweenCore>(t, c, strength, vibrato, randomness, fadeOut), duration);
}

}  // namespace

Tween TransformTweens::Move(Transform& t, Vector3 end, float d) { return Vector(t, Channel::Position, end, d); }
Tween TransformTweens::MoveLocal(Transform& t, Vector3 end, float d) {
    return Vector(t, Channel::LocalPosition, end, d);
}
Tween TransformTweens::Rotate(Transform& t, Quaternion end, float d) { return Turn(t, Channel::Rotation, end, d); }
Tween TransformTweens::Rotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
    // As a quaternion, (0, 360, 0) is the same orientation as zero, so only the per-angle channel
    // can carry a full turn or more.
    if (mode == RotateMode::Angles) return Vector(t, Channel::EulerAngles, euler, d);
    return Turn(t, Channel::Rotation, Quaternion::Euler(euler), d);
}
Tween TransformTweens::RotateLocal(Transform& t, Quaternion end, float d) {
    return Turn(t, Channel::LocalRotation, end, d);
}
Tween TransformTweens::RotateLocal(Transform& t, Vector3 euler, float d, RotateMode mode) {
    if (mode == RotateMode::Angles) return Vector(t, Channel::LocalEulerAngles, euler, d);
    return Turn(t, Channel::LocalRotation, Quaternion::Euler(euler), d);
}
Tween TransformTweens::Scale(Transform& t, Vector3 end, float d) { return Vector(t, Channel::LocalScale, end, d); }
Tween TransformTweens::Scale(Transform& t, float end, float d) {
    // One number sets all three axes, so a start scale of (1, 2, 1) with end 2 finishes at (2, 2,
    // 2) and loses its proportions.
    return Vector(t, Channel::LocalScale, {end, end, end}, d);
}

// Punches and shakes work on local channels, so a parent that moves meanwhile still carries the
// object with it.
Tween TransformTweens::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, OffsetTweenCore::Channel::LocalPosition, punch, d, vibrato, elasticity);
}
Tween TransformTweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, OffsetTweenCore::Channel::LocalScale, punch, d, vibrato, elasticity);
}
Tween TransformTweens::PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, OffsetTweenCore::Channel::LocalRotation, punch, d, vibrato, elasticity);
}

// Each random direction is scaled by strength component by component, so a strength of (1, 0, 1)
// leaves the y offset at zero.
Tween TransformTweens::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    return Shake(t, OffsetTweenCore::Channel::LocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeRotation(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    return Shake(t, OffsetTweenCore::Channel::LocalRotation, d, strength, vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Shake(t, OffsetTweenCore::Channel::LocalScale, d, strength, vibrato, randomness, fadeOut);
}

// The list is this call's own copy, so it can be moved on. The duration covers the whole path,
// however many points it has.
Tween TransformTweens::Path(Transform& t, std::vector<Vector3> points, float d, PathOptions o) {
    return Start(t, std::make_shared<PathTweenCore>(t, std::move(points), o.type, o.resolution, o.faceAlong, o.lookAhead),
                 d);
}

}  // namespace Engine
