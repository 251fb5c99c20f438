/*
 * Implements the heavier vector, quaternion and matrix operations, mostly by converting to GLM
 * types, computing there and converting back. GLM stays out of the header this way. The remaining
 * quaternion code works out its components directly and must keep the same handedness and Euler
 * order as the GLM-based parts.
 */
#include "Engine/Math/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {
// The glm::quat constructor takes w first, while the engine's type stores it last.
glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
// Both matrix types are column-major, so the 16 floats are copied in order without a transpose.
glm::mat4 ToGlm(const Matrix4x4& m) { return glm::make_mat4(&m.m[0][0]); }
Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 r;
    const float* p = glm::value_ptr(g);
    for (int i = 0; i < 16; ++i) (&r.m[0][0])[i] = p[i];
    return r;
}
// Brings an angle into [0, 360): -90 becomes 270. fmod keeps the sign of its input, hence the
// added turn. Values within 0.0001 of 360 become 0, so rounding noise around zero does not show up
// as nearly a full turn.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
    Vector3 d = to - from;
    float dist = d.Magnitude();
    // Returning the target itself avoids overshoot, and the tiny-distance test avoids dividing by
    // zero when maxDelta is negative.
    if (dist <= maxDelta || dist < 1e-7f) return to;
    return from + d / dist * maxDelta;
}

Quaternion Quaternion::Euler(Vector3 deg) {
    Quaternion qx = AngleAxis(deg.x, Vector3::right());
    Quaternion qy = AngleAxis(deg.y, Vector3::up());
    Quaternion qz = AngleAxis(deg.z, Vector3::forward());
    // The rightmost factor acts first, giving the z, x, y order that EulerAngles undoes.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about up gives about (0, 0.707, 0, 0.707).
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    // A zero forward has no direction, and Normalized returns zero for it, so the result is no
    // rotation.
    if (f.SqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Looking straight along up: pick any perpendicular right axis.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f);
    }
    r = r.Normalized();
    // Recomputes up from the two fixed axes, since the up passed in need not be perpendicular to
    // forward.
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 basis(ToGlm(r), ToGlm(u), ToGlm(f));
    return FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t));
}

Quaternion Quaternion::Inverse(Quaternion q) { return FromGlm(glm::inverse(ToGlm(q))); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // Rounding can push d just over 1, where acos would return NaN.
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz, so the matrix is Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(ToGlm(Normalized()));
    // m[col][row]
    float sx = -m[2][1];
    // Keeps rounding errors out of asin, which returns NaN beyond 1.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // The limit is reached at a pitch of about 89.2 degrees; beyond it the atan2 arguments below
    // get too close to zero to be reliable.
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(m[2][0], m[2][2]);
        ez = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all of the rotation about the vertical into y.
        ey = std::atan2(-m[0][2], m[0][0]);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to divide by, so it falls back to no rotation.
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector3 Quaternion::operator*(Vector3 v) const { return FromGlm(ToGlm(*this) * ToGlm(v)); }

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // Applied right to left: scale, rotate, then move. With scale 2, a 90 degree turn about y and
    // t = (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5, 0, -2).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), ToGlm(t)) * glm::mat4_cast(ToGlm(r)) *
                  glm::scale(glm::mat4(1.0f), ToGlm(s));
    return FromGlm(m);
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) { return FromGlm(glm::translate(glm::mat4(1.0f), ToGlm(t))); }

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // LH matches the left-handed world, and NO gives depth from -1 to 1.
    return FromGlm(glm::perspectiveLH_NO(fovYDegrees * kDeg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector4 Matrix4x4::operator*(Vector4 v) const {
    glm::vec4 r = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    glm::vec4 r = ToGlm(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
    // For w close to zero the undivided values are returned, so no infinities come from the
    // divide.
    if (std::fabs(r.w) > 1e-12f && r.w != 1.0f) return {r.x / r.w, r.y / r.w, r.z / r.w};
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column contributes nothing.
    glm::vec4 r = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, 0.0f);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

}  // namespace Engine
