#include "Game/Scripts/Common/Extensions/Vector3Extensions.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero; values beyond the int range (or not a number) are
// held at the nearest end (0 for not a number) instead of being undefined.
int Truncate(float f) {
    if (std::isnan(f)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.0f;  // the largest float below 2^31
    if (f <= lo) return std::numeric_limits<int>::min();
    if (f >= hi) return static_cast<int>(hi);
    return static_cast<int>(f);
}

}  // namespace

Engine::Vector2Int Vector3Extensions::XZToVector2(Engine::Vector3 v) { return {Truncate(v.x), Truncate(v.z)}; }
