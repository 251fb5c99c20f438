/*
 * Stores a clamped percent and sets the object's world pose from the spline there, so later spline
 * changes need another Rebuild.
 */
#include "Engine/Spline/SplineFollower.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/Spline/SplineComputer.h"

namespace Engine {

void SplineFollower::SetPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 1.0f);
    Rebuild();
}

void SplineFollower::Rebuild() {
    const SplineComputer* s = spline.Get();
    // Without a curve the object stays put, but the percent is kept.
    if (!s || s->pointCount() == 0) return;
    const SplineSample at = s->Evaluate(percent_);
    transform().SetPosition(at.position + Vector3::up() * offset);
    if (faceDirection) transform().SetRotation(Quaternion::LookRotation(at.direction));
}

}  // namespace Engine
