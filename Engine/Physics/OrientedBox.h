#pragma once
// A box in world space: a centre, three unit axes at right angles and the half
// size along each. Every physics query reduces a collider to one of these. A
// half size may be zero (a flat box, a segment or a point): such boxes still
// touch what they lie on or cross. Touching faces count as overlapping.
#include <optional>

#include "Engine/Math/Math.h"

namespace Engine {

struct OrientedBox {
    Vector3 center;
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 halfExtents;

    // An axis-aligned box first turned by `orientation`.
    static OrientedBox Make(Vector3 center, Vector3 halfExtents, Quaternion orientation);

    // Half size of the world-axis-aligned box that holds this one.
    Vector3 BoundsExtents() const;
    Vector3 ClosestPoint(Vector3 p) const;
    bool Overlaps(const OrientedBox& other) const;

    struct Contact {
        float distance;  // along the unit direction
        Vector3 normal;  // of `other`'s surface, facing the moving box
    };
    // The first moment this box, moved along the unit `direction`, touches
    // `other` within `maxDistance` (which may be infinite); distance 0 when
    // they already overlap.
    std::optional<Contact> Sweep(Vector3 direction, float maxDistance, const OrientedBox& other) const;

    struct RayHit {
        float distance;
        Vector3 normal;
    };
    // Where a ray with a unit direction enters the box within maxDistance.
    // A ray that starts inside misses, unless its origin lies within `skin`
    // of the face it would have come in through (then it hits at distance 0):
    // a body resting on a surface is still found by a ray cast from that surface.
    std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, float skin) const;
};

}  // namespace Engine
