#pragma once
#include "Engine/Math/Math.h"

namespace Engine {

// One point of a spline: where it lies and its two Bezier handles, all in
// world space. The curve arrives through `tangent` and leaves through
// `tangent2`.
struct SplinePoint {
    Vector3 position{};
    Vector3 tangent{};
    Vector3 tangent2{};

    // A point whose handles sit on the point itself: a corner.
    static SplinePoint At(Vector3 p) { return {p, p, p}; }
};

}  // namespace Engine
