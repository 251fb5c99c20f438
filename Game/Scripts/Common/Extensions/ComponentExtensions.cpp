/*
 * Starts a coroutine on the host that waits once and then calls the action.
 */
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"

namespace {

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle.
Engine::Routine DelayedCall(std::function<void()> action, float delay) {
    if (delay > 0)
        co_await Engine::WaitForSeconds{delay};
    else
        co_await Engine::WaitForFrame{};
    action();
}

}  // namespace

Engine::RoutineHandle ComponentExtensions::CallWithDelay(Engine::Component* host, std::function<void()> action,
                                                         float delay) {
    if (!host) return {};
    return host->StartRoutine(DelayedCall(std::move(action), delay));
}
