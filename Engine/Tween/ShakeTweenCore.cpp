/*
 * Draws the whole table of shake offsets in Capture, and Offset then only interpolates in it.
 * Until Capture has run the table is empty and the offset is zero. Since the random draws happen
 * only there, showing the same progress again gives the same offset, also when a run plays
 * backwards.
 */
#include "Engine/Tween/ShakeTweenCore.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time/Random.h"

namespace Engine {

namespace {

Vector3 RandomUnit() {
    for (int i = 0; i < 16; ++i) {
        Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        const float m = v.SqrMagnitude();
        // Points outside the unit ball are redrawn to keep directions even, and near-zero ones
        // because dividing by their length is unstable.
        if (m > 1e-4f && m <= 1.0f) return v / std::sqrt(m);
    }
    return Vector3::up();
}

}  // namespace

ShakeTweenCore::ShakeTweenCore(Transform& t, Channel c, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut)
    : OffsetTweenCore(t, c),
      strength_(strength),
      shakes_(std::max(1, vibrato)),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

void ShakeTweenCore::Capture() {
    OffsetTweenCore::Capture();
    points_.clear();
    points_.reserve(static_cast<size_t>(shakes_) + 2);
    points_.push_back({});
    Vector3 dir = RandomUnit();
    for (int i = 0; i < shakes_; ++i) {
        if (i > 0) {
            // Swing back through rest, turned about a random axis across the swing.
            Vector3 axis = Vector3::Cross(dir, RandomUnit()).Normalized();
            // The cross product vanishes when the random vector is parallel to dir, so fixed axes
            // step in.
            if (axis.SqrMagnitude() < 0.5f) axis = Vector3::Cross(dir, Vector3::right()).Normalized();
            if (axis.SqrMagnitude() < 0.5f) axis = Vector3::up();
            const float angle = Random::Range(-randomness_, randomness_);
            dir = Quaternion::AngleAxis(angle, axis) * (-dir);
        }
        // With 4 shakes the factors are 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut_ ? static_cast<float>(shakes_ - i) / static_cast<float>(shakes_) : 1.0f;
        points_.push_back(Vector3::Scale(dir, strength_) * fade);
    }
    points_.push_back({});
}

Vector3 ShakeTweenCore::Offset(float p) const {
    if (points_.size() < 2 || p <= 0 || p >= 1) return {};
    const float segments = static_cast<float>(points_.size() - 1);
    const float f = p * segments;
    // 10 shakes make 11 segments, so p = 0.5 reads halfway between points 5 and 6; the min keeps i
    // + 1 in the table if rounding lifts f to 11.
    const size_t i = std::min(static_cast<size_t>(f), points_.size() - 2);
    return Vector3::Lerp(points_[i], points_[i + 1], f - static_cast<float>(i));
}

}  // namespace Engine
