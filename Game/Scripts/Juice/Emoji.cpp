/*
 * Awake hides the picture and may schedule Play, which shows it, places it and starts the clip;
 * Update keeps copying the camera's rotation.
 */
#include "Game/Scripts/Juice/Emoji.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Core/CameraController.h"

void Emoji::Awake() {
    // Zero or less, the default -1 included, schedules nothing.
    if (_timeToEnableAfterStart > 0) ComponentExtensions::CallWithDelay(this, [this] { Play(); }, _timeToEnableAfterStart);
    if (Engine::GameObject* sprite = _sprite.Get()) sprite->SetActive(false);
}

void Emoji::Play() {
    if (Engine::GameObject* sprite = _sprite.Get()) sprite->SetActive(true);
    // The place is copied once per Play, so a target that moves later isn't followed.
    if (Engine::GameObject* target = _target.Get()) transform().SetPosition(target->transform().position());
    if (Engine::Animation* a = _animation.Get()) a->Play();
}

void Emoji::Update() {
    CameraController* rig = CameraController::Instance.Get();
    if (Engine::Camera* camera = rig ? rig->Camera() : nullptr) transform().SetRotation(camera->transform().rotation());
}
