/*
 * Derives world placement from local values by climbing the parents on every call, and turns world
 * values back into local ones when they are set. No world value is cached, so a read deep in the
 * tree costs a step per ancestor. Setters end in Touch, which puts a watched transform on the
 * shared moved_ list. The parent and child links are read from the owning GameObject.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/GameObject.h"

namespace Engine {

Transform::~Transform() {
    // Blanked rather than erased: the other listed transforms hold indexes into moved_, which an
    // erase would shift. TakeMoved skips the null.
    if (listed_) moved_[listedAt_] = nullptr;
}

void Transform::AddWatchers(int delta) {
    for (Transform* t = this; t; t = t->parent()) t->watchers_ = static_cast<uint32_t>(static_cast<int>(t->watchers_) + delta);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    // The parent goes on the left, so the local placement is applied first.
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // Under a parent at x 10 with scale 2, world x 14 becomes local x 2.
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    localRotation_ = p ? (Quaternion::Inverse(p->rotation()) * world).Normalized() : world.Normalized();
    Touch();
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Within about a millionth of a unit there is no direction to face, so the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Read before the owner is reparented, since all three are worked out through the current
    // parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    owner_->SetParent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent() ? parent()->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives 3; under 0 it stays 6 instead of dividing
        // by zero.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
        Touch();
    }
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& c = owner_->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        // Without a slash this takes the whole rest. The first child of that name is followed,
        // with no return to a later namesake if the path fails below it.
        std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (const auto& child : cur->owner_->children()) {
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path gives null, not this transform.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const { return owner_->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace Engine
