#include "Engine/Physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Absorbs rounding, so that boxes built to touch exactly still do.
constexpr float kTouch = 1e-5f;
constexpr float kInf = std::numeric_limits<float>::infinity();

float Radius(const OrientedBox& b, Vector3 l) {
    return b.halfExtents.x * std::fabs(Vector3::Dot(b.axis[0], l)) +
           b.halfExtents.y * std::fabs(Vector3::Dot(b.axis[1], l)) +
           b.halfExtents.z * std::fabs(Vector3::Dot(b.axis[2], l));
}
}  // namespace

OrientedBox OrientedBox::Make(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    OrientedBox b;
    b.center = center;
    b.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    b.axis[0] = orientation * Vector3::right();
    b.axis[1] = orientation * Vector3::up();
    b.axis[2] = orientation * Vector3::forward();
    return b;
}

Vector3 OrientedBox::BoundsExtents() const {
    Vector3 e;
    for (int j = 0; j < 3; ++j)
        e[j] = halfExtents.x * std::fabs(axis[0][j]) + halfExtents.y * std::fabs(axis[1][j]) +
               halfExtents.z * std::fabs(axis[2][j]);
    return e;
}

Vector3 OrientedBox::ClosestPoint(Vector3 p) const {
    Vector3 d = p - center;
    Vector3 out = center;
    for (int i = 0; i < 3; ++i) {
        float s = Mathf::Clamp(Vector3::Dot(d, axis[i]), -halfExtents[i], halfExtents[i]);
        out += axis[i] * s;
    }
    return out;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    return Sweep(Vector3::zero(), 0.0f, other).has_value();
}

std::optional<OrientedBox::Contact> OrientedBox::Sweep(Vector3 dir, float maxDistance,
                                                       const OrientedBox& other) const {
    // Separating axes of two boxes: the three face normals of each and the
    // nine edge-by-edge cross products. Along each axis the two shadows
    // overlap during one interval of the move; the boxes touch when all the
    // intervals share a moment.
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = other.axis[i];
    for (int i = 0; i < 3; ++i) axes[n++] = axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(axis[i], other.axis[j]);
            float m = c.Magnitude();
            // Parallel edges add nothing the face normals do not already test.
            if (m > 1e-4f) axes[n++] = c / m;
        }

    const Vector3 offset = center - other.center;
    float enter = 0.0f, exit = maxDistance;
    Vector3 normal = -dir;
    for (int k = 0; k < n; ++k) {
        const Vector3 l = axes[k];
        const float r = Radius(*this, l) + Radius(other, l) + kTouch;
        const float s = Vector3::Dot(offset, l);
        const float v = Vector3::Dot(dir, l);
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(s) > r) return std::nullopt;
            continue;
        }
        float t0 = (-r - s) / v, t1 = (r - s) / v;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            normal = (s + v * t0) >= 0 ? l : -l;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return Contact{enter, normal};
}

std::optional<OrientedBox::RayHit> OrientedBox::Raycast(Vector3 origin, Vector3 dir, float maxDistance,
                                                        float skin) const {
    const Vector3 d = origin - center;
    float enter = -kInf, exit = kInf;
    Vector3 normal = -dir;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(d, axis[i]);
        const float v = Vector3::Dot(dir, axis[i]);
        const float h = halfExtents[i] + kTouch;
        if (std::fabs(v) < 1e-12f) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / v, t1 = (h - o) / v;
        Vector3 n = -axis[i];  // the face at -h
        if (t0 > t1) {
            std::swap(t0, t1);
            n = axis[i];
        }
        if (t0 > enter) {
            enter = t0;
            normal = n;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    if (exit < 0 || enter < -skin || enter > maxDistance) return std::nullopt;
    return RayHit{std::max(enter, 0.0f), normal};
}

}  // namespace Engine
