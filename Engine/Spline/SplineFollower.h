#pragma once
// Keeps its object at a percent of a spline: placed there (lifted by
// `offset` along the world up axis) and, with `faceDirection`, turned to look
// along the curve. Setting the percent only moves the object; nothing else
// hears of it.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {

class SplineComputer;

class SplineFollower : public Component {
public:
    Ref<SplineComputer> spline;
    float offset = 0;
    bool faceDirection = true;

    float percent() const { return percent_; }
    // Clamped to 0..1; the object moves at once.
    void SetPercent(float percent);
    // Places the object again at the current percent (after the spline changed).
    void Rebuild();

private:
    float percent_ = 0;
};

}  // namespace Engine
