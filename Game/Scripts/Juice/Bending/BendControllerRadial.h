#pragma once
// Feeds the curved-world look of the start screen: every frame it switches
// the shader keywords "BEND_ON" and "HORIZON_WAVES" and writes the bend's six
// shader globals from its fields; the world shaders do the bending.
// Switching the controller off flattens the world.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class GameObject;
}

class BendControllerRadial : public Engine::Component {
public:
    static inline Engine::Ref<BendControllerRadial> Instance;

    bool m_bendOn = true;
    // The point the world bends away from (its object's position); the main
    // camera's when not set.
    Engine::Ref<Engine::GameObject> m_curveOrigin;
    // Its forward axis is the bend's reference direction.
    Engine::Ref<Engine::GameObject> m_referenceDirection;
    float m_curvature = 0;  // in units of 1/100000
    float m_xScale = 1;
    float m_zScale = 1;
    float m_flatMargin = 0;
    bool m_horizonWaves = false;
    float m_horizonWaveFrequency = 0;
    Engine::Vector3 m_scale{0, 0, 0};

    void EnableBending(bool value) { m_bendOn = value; }
    // The origin becomes the main camera.
    void SetCurveOrigin();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    int curveOriginId_ = -1, referenceDirectionId_ = -1, curvatureId_ = -1, scaleId_ = -1, flatMarginId_ = -1,
        waveFrequencyId_ = -1;
};
