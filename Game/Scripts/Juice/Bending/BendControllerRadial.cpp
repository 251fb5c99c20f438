/*
 * Resolves the shader property ids once in Start, then pushes the fields to shader globals in
 * Update. Those globals don't belong to this object and would outlast it, so OnDisable writes
 * zeros over the curvature and origin.
 */
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/GameObject.h"

void BendControllerRadial::Awake() { Instance = this; }

void BendControllerRadial::SetCurveOrigin() {
    Engine::Camera* cam = Engine::Camera::main();
    m_curveOrigin = cam ? &cam->gameObject() : nullptr;
}

void BendControllerRadial::Start() {
    curveOriginId_ = Engine::Shader::PropertyToID("_CurveOrigin");
    referenceDirectionId_ = Engine::Shader::PropertyToID("_ReferenceDirection");
    curvatureId_ = Engine::Shader::PropertyToID("_Curvature");
    scaleId_ = Engine::Shader::PropertyToID("_Scale");
    flatMarginId_ = Engine::Shader::PropertyToID("_FlatMargin");
    waveFrequencyId_ = Engine::Shader::PropertyToID("_HorizonWaveFrequency");
    // An origin assigned beforehand is kept. The camera is looked up once here and not followed if
    // the main camera changes; that takes another SetCurveOrigin call.
    if (!m_curveOrigin) SetCurveOrigin();
}

void BendControllerRadial::Update() {
    // Only x and z come from the scale fields; y goes to the shader as m_scale holds it.
    m_scale.x = m_xScale;
    m_scale.z = m_zScale;
    Engine::Shader::SetKeyword("HORIZON_WAVES", m_horizonWaves);
    Engine::Shader::SetKeyword("BEND_ON", m_bendOn);
    // Both places must be set for the bend to have a frame of reference;
    // without them the keywords still follow the switches.
    Engine::GameObject* origin = m_curveOrigin.Get();
    Engine::GameObject* reference = m_referenceDirection.Get();
    if (!origin || !reference) return;
    Engine::Vector3 o = origin->transform().position();
    Engine::Vector3 f = reference->transform().forward();
    Engine::Shader::SetGlobalVector(curveOriginId_, {o.x, o.y, o.z, 0});
    Engine::Shader::SetGlobalVector(referenceDirectionId_, {f.x, f.y, f.z, 0});
    // A field value of 50 reaches the shader as 0.0005.
    Engine::Shader::SetGlobalFloat(curvatureId_, m_curvature * 0.00001f);
    Engine::Shader::SetGlobalVector(scaleId_, {m_scale.x, m_scale.y, m_scale.z, 0});
    Engine::Shader::SetGlobalFloat(flatMarginId_, m_flatMargin);
    Engine::Shader::SetGlobalFloat(waveFrequencyId_, m_horizonWaveFrequency);
}

void BendControllerRadial::OnDisable() {
    // Written by name, because the cached ids are -1 until Start has run.
    Engine::Shader::SetGlobalVector("_CurveOrigin", {0, 0, 0, 0});
    Engine::Shader::SetGlobalFloat("_Curvature", 0);
}
