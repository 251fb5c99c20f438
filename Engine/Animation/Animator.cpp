/*
 * Runs a controller's state machine and lays the current state's clip over the object's rest pose.
 * Advance works in a fixed order: move the time, raise the events passed, wrap the time, try the
 * transitions, then apply the pose. States are entered through Enter, which applies the first pose
 * at once. The current state is a raw pointer into the controller's states, so it is valid only
 * while controller_ holds that controller and its list stays unchanged.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {

void Animator::Awake() { CaptureRestPose(); }

// Calling this while a clip displaces the object makes the displaced pose the new rest: rest 1
// with offset 2 is captured as 3, and the next apply gives 5.
void Animator::CaptureRestPose() {
    Transform& t = transform();
    restPosition_ = t.localPosition();
    restScale_ = t.localScale();
    restRotation_ = t.localRotation();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = nullptr;
    bools_.clear();
    triggers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        if (p.kind == AnimatorParameter::Kind::Bool) bools_[p.name] = p.defaultBool;
    // When no default state is found, Enter gets null and puts back whatever the old state drove.
    Enter(controller_->FindState(controller_->defaultState), 0);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_ || layer != 0) return;
    if (const AnimatorState* s = controller_->FindState(stateName)) Enter(s, normalizedTime);
}

void Animator::Enter(const AnimatorState* s, float normalizedTime) {
    state_ = s;
    time_ = s ? normalizedTime * s->clip.length : 0;
    // Events at the very moment the state starts from count as passed on the first advance.
    eventsAtStart_ = true;
    Apply();
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition uses it up or ResetTrigger or a new controller
    // clears it; undeclared names are dropped.
    if (controller_ && controller_->FindParameter(name)) triggers_[std::string(name)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) it->second = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it != bools_.end()) it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::IsInState(std::string_view name) const {
    return state_ && controller_ && controller_->FindState(name) == state_;
}

float Animator::normalizedTime() const {
    if (!state_ || state_->clip.length <= 0) return 1.0f;
    return time_ / state_->clip.length;
}

void Animator::BindChannel(std::string name, std::function<void(float)> apply) {
    channels_[std::move(name)] = std::move(apply);
}

void Animator::Update() { Advance(Time::deltaTime()); }

// Only reads the triggers; Advance clears them once the transition is taken, so a trigger is not
// lost while another condition still fails.
bool Animator::ConditionsMet(const AnimatorTransition& t) const {
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        switch (c.mode) {
            case AnimatorCondition::Mode::Trigger: {
                auto it = triggers_.find(c.parameter);
                if (it == triggers_.end() || !it->second) return false;
                break;
            }
            case AnimatorCondition::Mode::IfTrue:
                if (!GetBool(c.parameter)) return false;
                break;
            case AnimatorCondition::Mode::IfFalse:
                if (GetBool(c.parameter)) return false;
                break;
        }
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_ || !state_) return;
    const AnimatorState* s = state_;
    const AnimationClip& clip = s->clip;
    float before = time_;
    float after = time_ + dt * s->speed;
    if (!clip.loop && after > clip.length) after = clip.length;
    // Takes the unwrapped time, from which RaiseEvents can tell that a loop passed its end.
    RaiseEvents(before, after);
    if (state_ != s) return;  // an event handler played another state
    eventsAtStart_ = false;
    if (clip.loop && clip.length > 0) after = std::fmod(after, clip.length);
    time_ = after;
    // At most one transition a frame, the first that holds, in authored order.
    for (const auto& t : controller_->transitions) {
        if (!t.from.empty() && controller_->FindState(t.from) != state_) continue;
        if (!ConditionsMet(t)) continue;
        // Uses up the triggers, or they could set off another transition on the next frame.
        for (const auto& c : t.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) triggers_[c.parameter] = false;
        Enter(controller_->FindState(t.to), 0);
        return;
    }
    Apply();
}

void Animator::RaiseEvents(float from, float to) {
    const AnimatorState* s = state_;
    const AnimationClip& clip = s->clip;
    if (clip.events.empty() || !onEvent.HasListeners()) return;
    // Later spans leave out their start and include their end, so an event on a frame boundary is
    // raised once: one at 0.5 goes out with the step from 0.4 to 0.5, not with 0.5 to 0.6. Events
    // go out in list order, not sorted by time.
    auto raiseSpan = [&](float a, float b, bool inclusiveStart) {
        for (const auto& e : clip.events) {
            if (state_ != s) return;
            if ((inclusiveStart ? e.time >= a : e.time > a) && e.time <= b) onEvent.Raise(e.name);
        }
    };
    bool first = eventsAtStart_;
    // A looping clip raises its events once per pass, also across the wrap.
    if (clip.loop && clip.length > 0) {
        // With length 2, a step from 1.8 to 2.3 raises what lies after 1.8 up to 2, then what lies
        // from 0 to 0.3, with 0 included.
        while (to > clip.length && state_ == s) {
            raiseSpan(from, clip.length, first);
            from = 0;
            to -= clip.length;
            first = true;
        }
    }
    raiseSpan(from, to, first);
}

void Animator::Apply() {
    Transform& t = transform();
    AnimationSample s = state_ ? state_->clip.Sample(time_) : AnimationSample{};
    // A channel the state does not drive goes back to rest once, then is left alone.
    if (s.drivesPosition || drovePosition_) t.SetLocalPosition(restPosition_ + s.position);
    if (s.drivesScale || droveScale_) t.SetLocalScale(Vector3::Scale(restScale_, s.scale));
    if (s.drivesRotation || droveRotation_) t.SetLocalRotation(restRotation_ * Quaternion::Euler(s.euler));
    drovePosition_ = s.drivesPosition;
    droveScale_ = s.drivesScale;
    droveRotation_ = s.drivesRotation;
    // Unlike the transform, channels have no rest value here: when a state stops driving one, no
    // further value is sent. Unbound names are skipped.
    for (const auto& [name, value] : s.channels) {
        auto it = channels_.find(name);
        if (it != channels_.end() && it->second) it->second(value);
    }
}

}  // namespace Engine
