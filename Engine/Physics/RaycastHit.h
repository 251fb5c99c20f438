#pragma once
// What a ray or box cast found.
#include "Engine/Math/Math.h"
#include "Engine/Physics/BoxCollider.h"

namespace Engine {

struct RaycastHit {
    BoxCollider* collider = nullptr;
    // The point of first contact, in world space. For a box that already
    // overlapped the cast at its start: the cast's centre.
    Vector3 point;
    // The hit surface's outward normal; against the cast's direction for a
    // box that overlapped at the start.
    Vector3 normal;
    // Along the cast's direction, in world units; 0 for a start overlap.
    float distance = 0;

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace Engine
