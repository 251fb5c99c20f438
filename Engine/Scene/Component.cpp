/*
 * Forwards a component's requests to its GameObject and, through it, to the Scene, which holds the
 * routines and runs the hooks.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Scene.h"

namespace Engine {

Component::~Component() {
    if (gameObject_) gameObject_->scene().StopRoutinesOf(this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value || destroyed_) return;
    enabled_ = value;
    // Before Awake, or under an inactive object, only the flag changes; the scene reads it when it
    // wakes or activates the object.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        gameObject_->scene().EnableComponent(this);
    else
        gameObject_->scene().DisableComponent(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return gameObject_->scene().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) const {
    auto s = handle.state().lock();
    // Handles of another owner's routines are ignored. Stop is not const, so it runs on a copy
    // sharing the same state.
    if (s && s->owner == this) RoutineHandle(handle).Stop();
}

void Component::StopAllRoutines() { gameObject_->scene().StopRoutinesOf(this); }

}  // namespace Engine
