/*
 * Builds the path from the object's current world position in Capture, then places and optionally
 * turns the object in Apply.
 */
#include "Engine/Tween/PathTweenCore.h"

#include <algorithm>

namespace Engine {

PathTweenCore::PathTweenCore(Transform& t, std::vector<Vector3> points, PathType type, int resolution,
                             bool faceAlong, float lookAhead)
    : transform(&t),
      points_(std::move(points)),
      type_(type),
      resolution_(resolution),
      faceAlong_(faceAlong),
      lookAhead_(Mathf::Clamp(lookAhead, 0.0001f, 1.0f)) {}

void PathTweenCore::Capture() { path_ = TweenPath(type_, transform->position(), points_, resolution_); }

void PathTweenCore::Apply(float eased, int) {
    const float p = Mathf::Clamp01(eased);
    const Vector3 here = path_.PointAt(p);
    transform->SetPosition(here);
    if (!faceAlong_) return;
    Vector3 dir;
    // With lookAhead_ 0.1, p = 0.5 aims at the point at 0.6, while p = 0.95 uses the stretch from
    // 0.9 to 1.
    if (p + lookAhead_ <= 1.0f)
        dir = path_.PointAt(p + lookAhead_) - here;
    else
        dir = path_.PointAt(1.0f) - path_.PointAt(std::max(0.0f, 1.0f - lookAhead_));
    // A direction of almost no length has no usable heading, so the rotation stays as it was.
    if (dir.SqrMagnitude() > 1e-10f) transform->SetRotation(Quaternion::LookRotation(dir));
}

}  // namespace Engine
