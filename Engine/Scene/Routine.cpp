/*
 * Records what a routine waits for, and stops routines through their handles. Each co_await goes
 * through an await_transform overload that stores the wait's data in the RoutineState; the awaiter
 * sets the kind of wait on suspending, and the scene reads both to decide when to resume.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/Component.h"
#include "Engine/Time/Time.h"

namespace Engine {

void RoutineState::SetWait(Wait w) {
    wait = w;
    // The scene resumes a routine only in a frame after this one, so even a wait of zero seconds
    // lasts until then.
    startFrame = Time::frameCount();
}

void RoutineHandle::Stop() {
    auto s = state_.lock();
    if (!s || s->Finished()) return;
    s->stopped = true;
    // A running routine is only marked here; Scene::ResumeRoutine frees its frame once control
    // returns.
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
}

using P = Routine::promise_type;

P::Awaiter P::await_transform(WaitForSeconds w) {
    state->resumeAt = Time::timeAsDouble() + w.seconds;
    return {state, RoutineState::Wait::Seconds};
}

P::Awaiter P::await_transform(WaitForSecondsRealtime w) {
    state->resumeAt = Time::unscaledTimeAsDouble() + w.seconds;
    return {state, RoutineState::Wait::Realtime};
}

P::Awaiter P::await_transform(WaitForFrame) { return {state, RoutineState::Wait::Frame}; }

P::Awaiter P::await_transform(WaitUntil w) {
    state->condition = std::move(w.condition);
    return {state, RoutineState::Wait::Until};
}

P::Awaiter P::await_transform(WaitWhile w) {
    state->condition = std::move(w.condition);
    return {state, RoutineState::Wait::While};
}

void P::HandleAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    state->awaited = other.state();
    state->SetWait(RoutineState::Wait::Routine);
}

P::HandleAwaiter P::await_transform(Routine&& nested) {
    // If the nested routine ends before its first wait, the handle is not running and the parent
    // continues without suspending.
    RoutineHandle child = state->owner->StartRoutine(std::move(nested));
    return {state, std::move(child)};
}

}  // namespace Engine
