#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {
std::unordered_map<const Scene*, std::unique_ptr<PhysicsWorld>>& Worlds() {
    static std::unordered_map<const Scene*, std::unique_ptr<PhysicsWorld>> worlds;
    return worlds;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool BoundsOverlap(const OrientedBox& a, Vector3 ea, const OrientedBox& b, Vector3 eb) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a.center[i] - b.center[i]) > ea[i] + eb[i] + 1e-4f) return false;
    return true;
}
}  // namespace

// Most colliders are nowhere near the ray; their bounding sphere tells so
// before the box is built.
bool PhysicsWorld::RayMissesSphere(Vector3 origin, Vector3 dir, float maxDistance, const BoxCollider::Sphere& s) {
    const float r2 = s.radiusSq * 1.0001f + 1e-6f;
    const Vector3 d = s.center - origin;
    const float along = Vector3::Dot(d, dir);
    if (along < 0 && along * along > r2) return true;  // behind the origin
    if (along > maxDistance && (along - maxDistance) * (along - maxDistance) > r2) return true;
    return d.SqrMagnitude() - along * along > r2;
}

PhysicsWorld* PhysicsWorld::Find(const Scene* scene) {
    auto& w = Worlds();
    auto it = w.find(scene);
    return it == w.end() ? nullptr : it->second.get();
}

void PhysicsWorld::Register(BoxCollider& c) {
    if (c.slot_ >= 0) return;
    auto& slot = Worlds()[&c.gameObject().scene()];
    if (!slot) slot = std::make_unique<PhysicsWorld>();
    PhysicsWorld& w = *slot;
    w.Compact();
    c.slot_ = static_cast<int>(w.colliders_.size());
    w.colliders_.push_back(&c);
    ++w.count_;
}

void PhysicsWorld::Unregister(BoxCollider& c) {
    if (c.slot_ < 0) return;
    const Scene* scene = &c.gameObject().scene();
    PhysicsWorld* w = Find(scene);
    if (w) {
        w->colliders_[static_cast<size_t>(c.slot_)] = nullptr;
        w->holes_ = true;
        --w->count_;
    }
    c.slot_ = -1;
    DropIfEmpty(scene);
}

void PhysicsWorld::DropIfEmpty(const Scene* scene) {
    auto& worlds = Worlds();
    auto it = worlds.find(scene);
    if (it != worlds.end() && it->second->count_ == 0 && it->second->busy_ == 0) worlds.erase(it);
}

void PhysicsWorld::Compact() const {
    if (!holes_) return;
    size_t w = 0;
    for (BoxCollider* c : colliders_) {
        if (!c) continue;
        c->slot_ = static_cast<int>(w);
        colliders_[w++] = c;
    }
    colliders_.resize(w);
    holes_ = false;
}

template <class Visit>
void PhysicsWorld::ForEach(QueryTriggers triggers, Visit&& visit) const {
    Compact();
    for (BoxCollider* c : colliders_)
        if (triggers == QueryTriggers::Collide || !c->isTrigger) visit(*c);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, QueryTriggers triggers) const {
    std::optional<RaycastHit> best;
    const Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3::zero()) return best;
    ForEach(triggers, [&](BoxCollider& c) {
        const float limit = best ? best->distance : maxDistance;
        const BoxCollider::Placement place = c.worldPlacement();
        if (RayMissesSphere(ray.origin, dir, limit, c.BoundingSphere(place))) return;
        auto h = c.BoxFrom(place).Raycast(ray.origin, dir, limit, kRaySkin);
        // The earlier collider keeps a tie, so equal setups give equal answers.
        if (h && (!best || h->distance < best->distance))
            best = RaycastHit{&c, ray.origin + dir * h->distance, h->normal, h->distance};
    });
    return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    const Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3::zero()) return hits;
    ForEach(triggers, [&](BoxCollider& c) {
        const BoxCollider::Placement place = c.worldPlacement();
        if (RayMissesSphere(ray.origin, dir, maxDistance, c.BoundingSphere(place))) return;
        if (auto h = c.BoxFrom(place).Raycast(ray.origin, dir, maxDistance, kRaySkin))
            hits.push_back({&c, ray.origin + dir * h->distance, h->normal, h->distance});
    });
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                                 Quaternion orientation, float maxDistance,
                                                 QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.Normalized();
    // Without a direction the cast cannot move; it still finds what it starts in.
    if (dir == Vector3::zero()) maxDistance = 0;
    const OrientedBox cast = OrientedBox::Make(center, halfExtents, orientation.Normalized());
    ForEach(triggers, [&](BoxCollider& c) {
        const OrientedBox box = c.worldBox();
        auto contact = cast.Sweep(dir, maxDistance, box);
        if (!contact) return;
        if (contact->distance <= 0) {
            hits.push_back({&c, center, -dir, 0.0f});
            return;
        }
        OrientedBox moved = cast;
        moved.center = center + dir * contact->distance;
        hits.push_back({&c, box.ClosestPoint(moved.center), contact->normal, contact->distance});
    });
    SortByDistance(hits);
    return hits;
}

std::vector<BoxCollider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                   QueryTriggers triggers) const {
    std::vector<BoxCollider*> out;
    const OrientedBox probe = OrientedBox::Make(center, halfExtents, orientation.Normalized());
    ForEach(triggers, [&](BoxCollider& c) {
        if (probe.Overlaps(c.worldBox())) out.push_back(&c);
    });
    return out;
}

void PhysicsWorld::ProcessTriggers() {
    Compact();
    // Bodies sorted along x, so each trigger looks only at those near it.
    struct Body {
        float x;
        BoxCollider* collider;
        OrientedBox box;
        Vector3 bounds;
    };
    std::vector<Body> bodies;
    std::vector<Entry> triggers;
    float widest = 0;
    for (BoxCollider* c : colliders_) {
        if (c->isTrigger) {
            triggers.push_back({c, c->worldBox()});
            continue;
        }
        c->inside_.clear();  // was a trigger until now
        const OrientedBox box = c->worldBox();
        const Vector3 bounds = box.BoundsExtents();
        widest = std::max(widest, bounds.x);
        bodies.push_back({box.center.x, c, box, bounds});
    }
    std::stable_sort(bodies.begin(), bodies.end(), [](const Body& a, const Body& b) { return a.x < b.x; });

    struct Change {
        Ref<BoxCollider> trigger, other;
        bool enter;
    };
    std::vector<Change> changes;
    std::vector<BoxCollider*> now;
    for (const Entry& t : triggers) {
        now.clear();
        const Vector3 bounds = t.box.BoundsExtents();
        const float reach = bounds.x + widest + 1e-3f;
        auto first = std::lower_bound(bodies.begin(), bodies.end(), t.box.center.x - reach,
                                      [](const Body& b, float x) { return b.x < x; });
        for (auto it = first; it != bodies.end() && it->x <= t.box.center.x + reach; ++it) {
            if (!BoundsOverlap(t.box, bounds, it->box, it->bounds) || !t.box.Overlaps(it->box)) continue;
            if (&it->collider->gameObject() == &t.collider->gameObject()) continue;
            now.push_back(it->collider);
        }
        // Report in the order the bodies were enabled, not in board order.
        std::sort(now.begin(), now.end(), [](BoxCollider* a, BoxCollider* b) { return a->slot_ < b->slot_; });

        auto& before = t.collider->inside_;
        bool same = before.size() == now.size();
        for (size_t i = 0; same && i < now.size(); ++i) same = before[i].Get() == now[i];
        if (same) continue;
        for (const auto& r : before)
            if (r && std::find(now.begin(), now.end(), r.Get()) == now.end()) changes.push_back({t.collider, r, false});
        for (BoxCollider* c : now)
            if (std::find_if(before.begin(), before.end(), [c](const auto& r) { return r.Get() == c; }) == before.end())
                changes.push_back({t.collider, c, true});
        before.assign(now.begin(), now.end());
    }

    ++busy_;
    for (const Change& ch : changes)
        if (ch.trigger && ch.other && ch.trigger->isActiveAndEnabled()) Notify(*ch.trigger, *ch.other, ch.enter);
    --busy_;
}

void PhysicsWorld::ReportDestroyed(BoxCollider& gone) {
    const Scene* scene = &gone.gameObject().scene();
    PhysicsWorld* w = Find(scene);
    if (!w) return;
    const bool quiet = scene->unloading();
    w->Compact();
    std::vector<Ref<BoxCollider>> holders;
    for (BoxCollider* c : w->colliders_) {
        auto it = std::find(c->inside_.begin(), c->inside_.end(), &gone);
        if (it == c->inside_.end()) continue;
        c->inside_.erase(it);
        holders.emplace_back(c);
    }
    ++w->busy_;
    for (const auto& t : holders)
        if (t && !quiet && !t->gameObject().IsDestroying()) Notify(*t, gone, false);
    --w->busy_;
    DropIfEmpty(scene);
}

void PhysicsWorld::Notify(BoxCollider& trigger, BoxCollider& other, bool enter) {
    std::vector<Ref<Component>> listeners;
    for (ITriggerListener* l : trigger.gameObject().GetComponents<ITriggerListener>())
        if (auto* c = dynamic_cast<Component*>(l)) listeners.emplace_back(c);
    for (const auto& ref : listeners) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* l = dynamic_cast<ITriggerListener*>(c);
        if (enter)
            l->OnTriggerEnter(other);
        else
            l->OnTriggerExit(other);
    }
}

}  // namespace Engine
