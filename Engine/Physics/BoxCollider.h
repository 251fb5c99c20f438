#pragma once
// A box the physics queries can find: `center` and `size` are in the object's
// local space, so the box moves, turns and scales with the object's world
// transform. Only colliders that are enabled on an active object take part.
//
// A trigger (`isTrigger`) is a volume rather than a body: the queries skip it
// unless asked to include triggers, and it reports the bodies (non-trigger
// colliders on other objects) that enter and leave it to the ITriggerListener
// components on its object. A body leaves when it moves out, and also when it
// is disabled, deactivated or destroyed. A trigger that goes away itself
// reports nothing; when it comes back it reports the bodies inside as entering.
#include <cstdint>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Physics/OrientedBox.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class PhysicsWorld;

class BoxCollider : public Component {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    bool isTrigger = false;

private:
    // What the kept box was made from, right next to the fields it is
    // compared with: every query looks at these for every collider.
    friend class PhysicsWorld;
    struct Kept {
        Vector3 center, size;
        bool trigger = false;
        bool valid = false;  // a box is kept
        bool moved = false;  // something up the parent chain moved since
    };
    Kept kept_;

public:
    // The box as it stands in the world now.
    OrientedBox worldBox() const;
    // The bodies inside this trigger as of the last trigger phase.
    std::vector<BoxCollider*> overlapping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Sphere {
        Vector3 center;
        float radiusSq;
    };
    Placement worldPlacement() const;
    Sphere BoundingSphere(const Placement& w) const;
    OrientedBox BoxFrom(const Placement& w) const;

    int slot_ = -1;                       // index in the world's list while registered
    std::vector<Ref<BoxCollider>> inside_;  // trigger only

    // The world placement as of the last query, kept while nothing up the
    // parent chain (which the collider watches, see Transform::AddWatchers)
    // nor the box itself (kept_) has changed.
    struct Cache {
        Placement place;
        OrientedBox box;
        Vector3 lo, hi;  // the world-axis-aligned bounds, a little widened
    };
    Cache cache_;
    // Where the world's grid holds it: the cells [x0, x1] x [z0, z1], or
    // among the colliders too big for the grid.
    struct GridPlace {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool wide = false;
        bool held = false;
    };
    GridPlace grid_;
    uint32_t seen_ = 0;     // the query that last looked at it
    bool recheck_ = true;   // trigger: what it holds may have changed
};

}  // namespace Engine
