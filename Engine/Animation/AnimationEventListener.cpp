/*
 * Passes one named event of one animator on to a callback, by subscribing a filter on the event's
 * name and keeping the token needed to unsubscribe.
 */
#include "Engine/Animation/AnimationEventListener.h"

#include <utility>

namespace Engine {

void AnimationEventListener::Listen(Animator* animator, std::string eventName, std::function<void()> handler) {
    // Runs before the null check, so a refused call still ends the earlier listening.
    Reset();
    if (!animator || !handler) return;
    animator_ = animator;
    token_ = animator->onEvent.Subscribe(
        [name = std::move(eventName), handler = std::move(handler)](const std::string& raised) {
            if (raised == name) handler();
        });
}

void AnimationEventListener::Reset() {
    if (Animator* a = animator_.Get()) a->onEvent.Unsubscribe(token_);
    animator_ = nullptr;
    token_ = 0;
}

}  // namespace Engine
