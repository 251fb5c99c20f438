#include "Engine/Physics/BoxCollider.h"

#include <cmath>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

namespace {
inline Quaternion Mul(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vector3 Rotate(const Quaternion& q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}
}  // namespace

// Queries build every collider's box afresh, so this is the hot path of a ray
// cast: the placement is composed up the parent chain by hand rather than
// through 4x4 matrices.
BoxCollider::Placement BoxCollider::worldPlacement() const {
    const Transform& t = transform();
    Placement w{t.localPosition(), t.localRotation(), t.localScale()};
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        const Quaternion pr = p->localRotation();
        const Vector3 ps = p->localScale();
        // A rotated child of an unevenly scaled parent is skewed; the box with
        // square corners nearest to it stands in for it.
        w.position = p->localPosition() + Rotate(pr, Vector3::Scale(ps, w.position));
        w.rotation = Mul(pr, w.rotation);
        w.scale = Vector3::Scale(ps, w.scale);
    }
    // Each local rotation is unit length; only rounding is left to take out.
    const Quaternion& q = w.rotation;
    if (std::fabs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w - 1.0f) > 1e-5f) w.rotation = q.Normalized();
    return w;
}

BoxCollider::Sphere BoxCollider::BoundingSphere(const Placement& w) const {
    const Vector3 c = center == Vector3::zero() ? w.position : w.position + Rotate(w.rotation, Vector3::Scale(w.scale, center));
    return {c, Vector3::Scale(w.scale, size).SqrMagnitude() * 0.25f};
}

OrientedBox BoxCollider::BoxFrom(const Placement& w) const {
    const Quaternion& q = w.rotation;
    OrientedBox b;
    b.center = w.position + Rotate(q, Vector3::Scale(w.scale, center));
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    b.axis[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    b.axis[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    b.axis[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    b.halfExtents = {std::fabs(w.scale.x * size.x) * 0.5f, std::fabs(w.scale.y * size.y) * 0.5f,
                     std::fabs(w.scale.z * size.z) * 0.5f};
    return b;
}

OrientedBox BoxCollider::worldBox() const { return BoxFrom(worldPlacement()); }

std::vector<BoxCollider*> BoxCollider::overlapping() const {
    std::vector<BoxCollider*> out;
    for (const auto& r : inside_)
        if (BoxCollider* c = r.Get()) out.push_back(c);
    return out;
}

void BoxCollider::OnEnable() { PhysicsWorld::Register(*this); }

void BoxCollider::OnDisable() {
    PhysicsWorld::Unregister(*this);
    inside_.clear();
    // Told now, while every component of the body is still there to look at;
    // by the next trigger phase the body is gone.
    if (gameObject().IsDestroying()) PhysicsWorld::ReportDestroyed(*this);
}

// A collider destroyed on its own, with its object staying.
void BoxCollider::OnDestroy() { PhysicsWorld::ReportDestroyed(*this); }

}  // namespace Engine
