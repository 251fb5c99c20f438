#include "Engine/Tween/PunchTweenCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PunchTweenCore::PunchTweenCore(Transform& t, Channel c, Vector3 punch, int vibrato, float elasticity)
    : OffsetTweenCore(t, c),
      punch_(punch),
      lobes_(std::max(0, vibrato) + 1),
      elasticity_(Mathf::Clamp01(elasticity)) {}

Vector3 PunchTweenCore::Offset(float p) const {
    if (p <= 0 || p >= 1) return {};
    const float wave = std::sin(kPi * static_cast<float>(lobes_) * p);
    // Full strength up to the first peak, so the push reaches all of `punch`,
    // then dying linearly to nothing at the end.
    const float peak = 0.5f / static_cast<float>(lobes_);
    const float envelope = p <= peak ? 1.0f : (1.0f - p) / (1.0f - peak);
    const float side = wave >= 0 ? 1.0f : elasticity_;
    return punch_ * (wave * envelope * side);
}

}  // namespace Engine
