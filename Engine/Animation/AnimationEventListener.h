#pragma once
// Runs a callback each time an animator raises one named event, until it is
// reset or destroyed; screens that wait for "the hide animation ended" keep
// one of these instead of the subscription by hand.
#include <functional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Object.h"

namespace Engine {

class AnimationEventListener {
public:
    AnimationEventListener() = default;
    AnimationEventListener(const AnimationEventListener&) = delete;
    AnimationEventListener& operator=(const AnimationEventListener&) = delete;
    ~AnimationEventListener() { Reset(); }

    // Replaces any earlier listening; a null animator listens to nothing.
    void Listen(Animator* animator, std::string eventName, std::function<void()> handler);
    void Reset();

private:
    Ref<Animator> animator_;
    Event<const std::string&>::Token token_ = 0;
};

}  // namespace Engine
