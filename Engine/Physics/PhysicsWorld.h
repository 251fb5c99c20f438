#pragma once
// The colliders of one scene. A collider joins when it is enabled on an
// active object and leaves when it stops being so. The Physics facade
// reaches the active scene's world; most code has no need to use this class
// directly.
//
// Large boards stay cheap through a broad phase: every collider keeps its
// world box from one query to the next for as long as nothing up its parent
// chain has moved, and sits in the cells of a uniform grid over the ground
// plane (x, z) that its bounds cover. A query looks only at the colliders
// in the cells it passes through and then runs the exact test on them in
// the order they were enabled, so its answer is the one a test of every
// collider would give, ties included. The trigger phase looks again only at
// triggers that moved or near which a body moved, came or went.
#include <limits>
#include <cstdint>
#include <optional>
#include <unordered_map>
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

    // Side of a grid cell in world units (a board cell is one unit across).
    static constexpr float kCellSize = 1.0f;
    // A collider whose bounds cover more grid cells than this is looked at
    // by every query instead (a floor, an input blocker over the screen).
    static constexpr int kMaxCellsPerCollider = 64;

    // Used by BoxCollider.
    static void Register(BoxCollider& c);
    static void Unregister(BoxCollider& c);
    static void ReportDestroyed(BoxCollider& c);
    static void MarkMoved(BoxCollider& c) { c.kept_.moved = true; }

private:
    struct Area {
        Vector3 lo, hi;
    };
    struct CellRange {
        int x0, z0, x1, z1;
    };
    // Brings every collider's kept box and its grid cells up to date.
    void Refresh() const;
    void Update(BoxCollider& c) const;
    void Place(BoxCollider& c, bool wide, CellRange r) const;
    void Lift(BoxCollider& c) const;
    static CellRange CellsOf(Vector3 lo, Vector3 hi);
    // Calls take(c) once for every collider whose bounds meet the area.
    template <class Take>
    void Gather(const Area& area, Take&& take) const;
    // The colliders `triggers` allows whose bounds meet one of the areas,
    // in the order they were enabled.
    const std::vector<BoxCollider*>& Candidates(const std::vector<Area>& areas, QueryTriggers triggers) const;
    // Areas covering the part of the path of a box of half size `e` whose
    // centre moves from `origin` along `dir` for up to `maxDistance` that
    // lies inside the bounds of all colliders.
    void PathAreas(Vector3 origin, Vector3 dir, float maxDistance, Vector3 e, std::vector<Area>& out) const;
    void Compact() const;
    static bool RayMissesSphere(Vector3 origin, Vector3 dir, float maxDistance, const BoxCollider::Sphere& s);
    static void Notify(BoxCollider& trigger, BoxCollider& other, bool enter);
    static void DropIfEmpty(const Scene* scene);

    mutable std::vector<BoxCollider*> colliders_;  // null where one left
    mutable bool holes_ = false;
    mutable std::unordered_map<uint64_t, std::vector<BoxCollider*>> cells_;
    mutable std::vector<BoxCollider*> wide_;
    mutable Vector3 worldLo_{kInfinity, kInfinity, kInfinity};  // bounds of every box kept so far
    mutable Vector3 worldHi_{-kInfinity, -kInfinity, -kInfinity};
    mutable uint32_t query_ = 0;
    mutable std::vector<BoxCollider*> found_;
    // Where bodies were and are since the last trigger phase: the triggers
    // there look again.
    mutable std::vector<Area> moved_;
    mutable bool rolesChanged_ = false;  // a collider became or stopped being a trigger
    size_t count_ = 0;
    int busy_ = 0;  // listener calls running: the world must stay
};

}  // namespace Engine
