#pragma once
// Delaying an action on a host component.
#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

class ComponentExtensions {
public:
    // Runs `action` once after `delay` seconds of game time (the time scale
    // applies). It never runs inside this call: a delay of 0 or less runs it
    // on the next frame. The wait belongs to the host: deactivating or
    // destroying the host's object first drops it. Stop it early through the
    // returned handle. An absent host gives an empty handle.
    static Engine::RoutineHandle CallWithDelay(Engine::Component* host, std::function<void()> action, float delay);
};
