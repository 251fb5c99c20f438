#pragma once
// The colliders of one scene. A collider joins when it is enabled on an
// active object and leaves when it stops being so, so queries walk a flat
// list and never the object tree. The Physics facade reaches the active
// scene's world; most code has no need to use this class directly.
#include <limits>
#include <optional>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

class Scene;

// Whether a query sees trigger volumes.
enum class QueryTriggers { Ignore, Collide };

class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // How far inside a box a ray may start and still hit it at distance 0.
    static constexpr float kRaySkin = 1e-4f;

    // The world of `scene`; null while the scene has no live collider.
    static PhysicsWorld* Find(const Scene* scene);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryTriggers triggers) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers) const;
    std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                       Quaternion orientation, float maxDistance, QueryTriggers triggers) const;
    std::vector<BoxCollider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                         QueryTriggers triggers) const;
    // Compares what every trigger holds now with the last call and tells the listeners.
    void ProcessTriggers();

    size_t colliderCount() const { return count_; }

    // Used by BoxCollider.
    static void Register(BoxCollider& c);
    static void Unregister(BoxCollider& c);
    static void ReportDestroyed(BoxCollider& c);

private:
    struct Entry {
        BoxCollider* collider;
        OrientedBox box;
    };
    template <class Visit>
    void ForEach(QueryTriggers triggers, Visit&& visit) const;
    void Compact() const;
    static bool RayMissesSphere(Vector3 origin, Vector3 dir, float maxDistance, const BoxCollider::Sphere& s);
    static void Notify(BoxCollider& trigger, BoxCollider& other, bool enter);
    static void DropIfEmpty(const Scene* scene);

    mutable std::vector<BoxCollider*> colliders_;  // null where one left
    mutable bool holes_ = false;
    size_t count_ = 0;
    int busy_ = 0;  // listener calls running: the world must stay
};

}  // namespace Engine
