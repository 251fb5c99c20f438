#include "Game/Scripts/Core/CameraController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {
// Straight interpolation of the four numbers, the short way round, normalised.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    t = Engine::Mathf::Clamp01(t);
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}
}  // namespace

Engine::Transform* CameraController::Pivot() const {
    Engine::GameObject* p = _pivot.Get();
    return p ? &p->transform() : nullptr;
}

void CameraController::Init(Engine::Transform* initLocation) {
    if (const SettingsFacade* s = SettingsFacade::Instance()) _cameraSettings = s->CameraSettings();
    Engine::Transform* pivot = Pivot();
    // The level's locations are authored as local poses of the level, which
    // sits at the world's origin.
    // A zoom toward the road still running when the level comes in would
    // drag the pivot back to the road (which lies far up the world's z axis
    // once the player has come a few levels along it): the play glide owns
    // the pivot from here.
    if (pivot) Engine::Tweens::Kill(pivot);
    if (pivot && initLocation) {
        pivot->SetPosition(initLocation->localPosition());
        pivot->SetRotation(initLocation->localRotation());
    }
    SetActiveConfetti(false);
}

void CameraController::MoveToAp() {
    _currentState = CameraState::MoveToAP;
    _currentSpeed = _cameraSettings.FromApInitToApSpeed();
    Engine::RenderSettings::fog = false;
    if (Engine::Camera* cam = _camera.Get()) cam->fieldOfView = static_cast<float>(_levelFOV);
    Engine::Transform* pivot = Pivot();
    Engine::GameObject* dest = _currentDestination.Get();
    if (pivot && dest)
        pivot->SetPosition(dest->transform().position() - pivot->forward() * static_cast<float>(_levelZoomDistance));
}

void CameraController::LateUpdate() {
    if (_currentState == CameraState::None) return;
    Engine::Transform* pivot = Pivot();
    Engine::GameObject* dest = _currentDestination.Get();
    if (!pivot || !dest) return;
    const float step = Engine::Time::deltaTime() * _currentSpeed;
    const float t = Engine::Mathf::Clamp01(step);
    pivot->SetPosition(pivot->position() + (dest->transform().position() - pivot->position()) * t);
    pivot->SetRotation(Nlerp(pivot->rotation(), dest->transform().rotation(), step));
}

void CameraController::SetDestination(Engine::Transform* destination) {
    _currentDestination = destination ? &destination->gameObject() : nullptr;
}

void CameraController::SetDestination(Engine::Transform* destination, float speed) {
    SetDestination(destination);
    _currentSpeed = speed;
}

void CameraController::Reset() {
    Engine::RenderSettings::fog = true;
    if (Engine::Camera* cam = _camera.Get()) cam->fieldOfView = static_cast<float>(_roadFOV);
    _currentState = CameraState::None;
    Engine::Transform* pivot = Pivot();
    Engine::GameObject* road = _roadPosition.Get();
    if (pivot && road) {
        pivot->SetLocalPosition(road->transform().localPosition());
        pivot->SetLocalEulerAngles(road->transform().localEulerAngles());
    }
}

void CameraController::ZoomOutRoad() {
    Engine::Transform* pivot = Pivot();
    Engine::GameObject* road = _roadPosition.Get();
    if (!pivot || !road) return;
    const Vector3 rest = road->transform().localPosition();
    pivot->SetLocalPosition(rest + pivot->forward() * _zoomDistance);
    Engine::TransformTweens::MoveLocal(*pivot, rest, _zoomOutTime);
}

void CameraController::ZoomInRoad() {
    if (Engine::GameObject* blast = _winConfettiBlast.Get()) blast->SetActive(false);
    Engine::Transform* pivot = Pivot();
    Engine::GameObject* road = _roadPosition.Get();
    if (!pivot || !road) return;
    Engine::TransformTweens::MoveLocal(*pivot, road->transform().localPosition() + pivot->forward() * _zoomDistance,
                                       _zoomInTime);
}

void CameraController::WinVFX() {
    // Switched off and on again: a win right after a win (the next tutorial)
    // fires its own burst.
    if (Engine::GameObject* blast = _winConfettiBlast.Get()) {
        blast->SetActive(false);
        blast->SetActive(true);
    }
}

void CameraController::DoLoseShake() {
    Engine::Camera* cam = _camera.Get();
    const SettingsFacade* s = SettingsFacade::Instance();
    if (!cam || !s) return;
    const ShakeConfiguration& shake = s->JuiceSettings().LoseScreen().CameraShake;
    Engine::TransformTweens::ShakePosition(cam->transform(), shake.Duration, shake.Strength, shake.Vibrato,
                                           shake.Randomness, true);
}

void CameraController::SetActiveConfetti(bool val) {
    if (Engine::GameObject* c = _confettiVfx.Get()) c->SetActive(val);
}
