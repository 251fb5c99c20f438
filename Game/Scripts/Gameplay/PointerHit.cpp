/*
 * Both queries test the button edge first and share one helper for the cast, so a frame without an
 * edge costs no ray.
 */
#include "Game/Scripts/Gameplay/PointerHit.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace {

Engine::GameObject* UnderPointer() {
    Engine::Camera* camera = Engine::Camera::main();
    Engine::RaycastHit hit;
    // No main camera ends the test before the cast and gives null, just like a miss.
    if (!camera || !Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit))
        return nullptr;
    return hit.gameObject();
}

}  // namespace

Engine::GameObject* PointerHit::Pressed() { return Engine::Input::GetMouseButtonDown(0) ? UnderPointer() : nullptr; }

Engine::GameObject* PointerHit::Released() { return Engine::Input::GetMouseButtonUp(0) ? UnderPointer() : nullptr; }
