#pragma once
// The curved-world displacement that world shaders apply while the global
// keyword "BEND_ON" is set, written once here so that the CPU (taps, tests)
// and the GL shaders agree. Distances are taken in the ground plane from
// "_CurveOrigin", along "_ReferenceDirection" (forward) and across it (side),
// each scaled by "_Scale" (z and x); within "_FlatMargin" the world stays
// flat, beyond it the ground drops by the square of the distance times
// "_Curvature". "HORIZON_WAVES" rolls the dropped part with a sine across the
// view at "_HorizonWaveFrequency".
#include "Engine/Math/Math.h"

namespace Engine {

struct WorldBend {
    bool on = false;
    bool waves = false;
    Vector3 origin{};
    Vector3 referenceDirection{0, 0, 1};
    float curvature = 0;
    Vector3 scale{1, 1, 1};
    float flatMargin = 0;
    float waveFrequency = 0;

    // The current shader globals and keywords.
    static WorldBend FromGlobals();
    // Where a world point is drawn.
    Vector3 Apply(Vector3 world) const;
    // How far the ground has dropped at a world point (0 when off).
    float Drop(Vector3 world) const;
};

}  // namespace Engine
