#pragma once
// Physics queries on the active scene's colliders. Colliders are boxes (see
// BoxCollider); only those enabled on active objects are seen, and trigger
// volumes only when a query asks for them. Distances are world units along
// the cast's direction, which need not be given unit length.
#include <limits>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray enters within maxDistance. A box the ray
    // starts inside is not hit (so a ray cast from a cell's centre does not
    // find the cell), unless the origin lies within PhysicsWorld::kRaySkin of
    // its surface, as it does for a body resting on the cell.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    static bool Raycast(const Ray& ray, RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore) {
        return Raycast(ray, kInfinity, hit, triggers);
    }
    // Every collider the ray enters within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

    // Every collider touched by a box (centre, half size, turned by
    // `orientation`) moved along `direction` for up to maxDistance (which may
    // be infinite), nearest first. Colliders the box overlaps where it starts
    // are included with distance 0. A half size of zero along an axis is
    // allowed: the box is then flat, a segment or a point.
    static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                              Quaternion orientation = Quaternion::identity(),
                                              float maxDistance = kInfinity,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

    // Every collider that overlaps the box, in the order they were enabled.
    static std::vector<BoxCollider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                                Quaternion orientation = Quaternion::identity(),
                                                QueryTriggers triggers = QueryTriggers::Ignore);

    // Frame loop only, in its trigger phase (after LateUpdate): tells the
    // trigger listeners who entered and who left since the last call.
    static void ProcessTriggers();
};

}  // namespace Engine
