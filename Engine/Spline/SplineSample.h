#pragma once
#include "Engine/Math/Math.h"

namespace Engine {

// Where a spline is at one percent and which way it runs there (unit length;
// forward when the curve has no length).
struct SplineSample {
    Vector3 position{};
    Vector3 direction{0, 0, 1};
    float percent = 0;
};

}  // namespace Engine
