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
    // The separating axes of Sweep for boxes standing still, worked in this
    // box's frame: R holds the other box's axes seen from here. The small
    // term added to |R| keeps nearly parallel edges from inventing a gap.
    const Vector3& a = halfExtents;
    const Vector3& b = other.halfExtents;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(axis[i], other.axis[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    const Vector3 d = other.center - center;
    const float t[3] = {Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2])};

    for (int i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > a[i] + b.x * AbsR[i][0] + b.y * AbsR[i][1] + b.z * AbsR[i][2] + kTouch) return false;
    for (int j = 0; j < 3; ++j) {
        const float s = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(s) > a.x * AbsR[0][j] + a.y * AbsR[1][j] + a.z * AbsR[2][j] + b[j] + kTouch) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            const float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            const float s = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(s) > ra + rb + kTouch) return false;
        }
    }
    return true;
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
