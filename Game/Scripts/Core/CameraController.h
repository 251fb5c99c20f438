#pragma once
// The camera rig: a pivot that carries the camera between the level road and
// the board. On the road the pivot sits at a fixed pose and plays short zooms
// along its forward axis; when play begins the lens and fog switch to play
// settings and the pivot glides onto the level's play location, following it
// after every frame's updates. It also owns the win confetti and shakes the
// camera on a loss.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Settings/CameraSettings.h"

namespace Engine {
class Camera;
}

class CameraController : public Engine::Component {
public:
    enum class CameraState : int32_t { None = 0, MoveToAP = 1 };

    static inline Engine::Ref<CameraController> Instance;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _winConfettiBlast;
    Engine::Ref<Engine::GameObject> _confettiVfx;
    Engine::Ref<Engine::GameObject> _pivot;
    Engine::Ref<Engine::GameObject> _roadPosition;
    float _zoomDistance = 2.0f;
    float _zoomInTime = 0.5f;
    float _zoomOutTime = 0.5f;
    int _roadFOV = 60;
    int _levelFOV = 50;
    int _levelZoomDistance = 0;
    // The pose the pivot follows while gliding; the level sets it directly.
    Engine::Ref<Engine::GameObject> _currentDestination;
    Engine::Vector3 _offset{};

    Engine::Camera* Camera() const { return _camera.Get(); }
    CameraState currentState() const { return _currentState; }
    float currentSpeed() const { return _currentSpeed; }

    void Init(Engine::Transform* initLocation);
    void MoveToAp();
    void SetDestination(Engine::Transform* destination);
    void SetDestination(Engine::Transform* destination, float speed);
    void Reset();
    void ZoomOutRoad();
    void ZoomInRoad();
    void WinVFX();
    void DoLoseShake();
    void SetActiveConfetti(bool val);

protected:
    void Awake() override { Instance = this; }
    void LateUpdate() override;

private:
    Engine::Transform* Pivot() const;

    CameraState _currentState = CameraState::None;
    float _currentSpeed = 0;
    CameraSettings _cameraSettings;
};
