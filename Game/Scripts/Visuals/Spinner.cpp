/*
 * Turns the object a little each update, scaled by frame time so speed ignores frame rate.
 */
#include "Game/Scripts/Visuals/Spinner.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

void Spinner::Update() {
    Engine::Transform& t = transform();
    // Multiplying on the right keeps the axis in the object's own space.
    t.SetLocalRotation(t.localRotation() *
                       Engine::Quaternion::AngleAxis(degreesPerSecond * Engine::Time::deltaTime(), axis));
}
