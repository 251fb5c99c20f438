/*
 * Lays one clip's samples over the pose the object had when the component woke. Awake stores that
 * pose, Play and Advance set the clip time, and Apply builds each result from the stored pose, so
 * offsets do not add up from frame to frame. Awake has to run before Play, or the header's default
 * rest pose is used instead.
 */
#include "Engine/Animation/Animation.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {

void Animation::Awake() {
    Transform& t = transform();
    restPosition_ = t.localPosition();
    restScale_ = t.localScale();
    restRotation_ = t.localRotation();
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Play() {
    if (!clip) return;
    playing_ = true;
    time_ = 0;
    Apply(clip->Sample(0));
}

// A one-shot clip that ran out has already cleared playing_, so Stop leaves it on its last pose.
void Animation::Stop() {
    if (!playing_) return;
    playing_ = false;
    // Back to rest on whatever the clip drives.
    AnimationSample rest = clip ? clip->Sample(time_) : AnimationSample{};
    AnimationSample still;
    still.drivesPosition = rest.drivesPosition;
    still.drivesScale = rest.drivesScale;
    still.drivesRotation = rest.drivesRotation;
    Apply(still);
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    if (!playing_ || !clip) return;
    time_ += dt;
    if (clip->loop && clip->length > 0) {
        // Keeps the overshoot: 2.5 seconds into a loop of 2 becomes 0.5.
        time_ = std::fmod(time_, clip->length);
    } else if (time_ >= clip->length) {
        // A one-shot clip ends on its last pose.
        time_ = clip->length;
        playing_ = false;
    }
    Apply(clip->Sample(time_));
}

void Animation::Apply(const AnimationSample& s) {
    Transform& t = transform();
    if (s.drivesPosition) t.SetLocalPosition(restPosition_ + s.position);
    if (s.drivesScale) t.SetLocalScale(Vector3::Scale(restScale_, s.scale));
    if (s.drivesRotation) t.SetLocalRotation(restRotation_ * Quaternion::Euler(s.euler));
}

}  // namespace Engine
