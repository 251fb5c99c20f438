#pragma once
// Plays a state machine on its object: the current state's clip is sampled
// every frame and laid over the object's rest pose (taken when the animator
// wakes), transitions follow triggers, bools and exit times, and authored
// events are raised as their times pass. Put the animator on a visual child
// when something else (a tween) moves the object itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Enters a state from `normalizedTime` of its clip, by its name or by
    // "Base Layer." and its name. A name the controller does not know is ignored.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // The current state's name (without the layer), empty before any.
    const std::string& currentState() const { return state_ ? state_->name : empty_; }
    bool IsInState(std::string_view name) const;
    // Seconds into the current state's clip, and the share of it played (loops count on).
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // An authored event's name each time its moment passes.
    Event<const std::string&> onEvent;
    // Where a fade track's value goes, by its channel name.
    void BindChannel(std::string name, std::function<void(float)> apply);

    // Moves the animation on by `dt` seconds; the frame update calls it with
    // the frame's delta time.
    void Advance(float dt);
    // The pose the clip is laid over; taken from the object when the animator wakes.
    void CaptureRestPose();

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(const AnimatorState* s, float normalizedTime);
    void Apply();
    void RaiseEvents(float from, float to);
    bool ConditionsMet(const AnimatorTransition& t) const;

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0;
    bool eventsAtStart_ = false;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, std::function<void(float)>, std::less<>> channels_;
    Vector3 restPosition_{};
    Vector3 restScale_{1, 1, 1};
    Quaternion restRotation_{};
    bool drovePosition_ = false;
    bool droveScale_ = false;
    bool droveRotation_ = false;
    static inline const std::string empty_;
};

}  // namespace Engine
