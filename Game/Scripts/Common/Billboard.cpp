/*
 * Stores the main camera's object on enabling, then copies its rotation in each late update,
 * matching its orientation rather than aiming at its position.
 */
#include "Game/Scripts/Common/Billboard.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"

void Billboard::OnEnable() {
    Engine::Camera* camera = Engine::Camera::main();
    _mainCameraTransform = camera ? &camera->gameObject() : nullptr;
}

void Billboard::LateUpdate() {
    if (Engine::GameObject* camera = _mainCameraTransform.Get())
        transform().SetRotation(camera->transform().rotation());
}
