#include "Engine/Physics/BoxCollider.h"

#include <cmath>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

OrientedBox BoxCollider::worldBox() const {
    const Matrix4x4 m = transform().localToWorldMatrix();
    OrientedBox b;
    b.center = m.MultiplyPoint(center);
    Vector3 col[3] = {m.MultiplyVector(Vector3::right()), m.MultiplyVector(Vector3::up()),
                      m.MultiplyVector(Vector3::forward())};
    float len[3];
    for (int i = 0; i < 3; ++i) {
        len[i] = col[i].Magnitude();
        b.halfExtents[i] = len[i] * std::fabs(size[i]) * 0.5f;
    }
    if (len[0] < 1e-7f || len[1] < 1e-7f || len[2] < 1e-7f) {
        // A zero scale (a vehicle shrunk into its tunnel) leaves no direction
        // to read off the matrix; the object's rotation still has them.
        const Quaternion q = transform().rotation();
        b.axis[0] = q * Vector3::right();
        b.axis[1] = q * Vector3::up();
        b.axis[2] = q * Vector3::forward();
        return b;
    }
    // A rotated child of an unevenly scaled parent is skewed; the nearest box
    // with square corners stands in for it.
    b.axis[0] = col[0] / len[0];
    Vector3 y = col[1] - b.axis[0] * Vector3::Dot(col[1], b.axis[0]);
    float ly = y.Magnitude();
    b.axis[1] = ly > 1e-7f ? y / ly : col[1] / len[1];
    Vector3 z = Vector3::Cross(b.axis[0], b.axis[1]);
    b.axis[2] = Vector3::Dot(z, col[2]) < 0 ? -z : z;
    return b;
}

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
