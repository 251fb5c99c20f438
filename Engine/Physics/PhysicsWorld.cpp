/*
 * Keeps a world of colliders for each scene and answers ray, box and trigger queries from it. A
 * query first runs Refresh, which boxes changed colliders again and files them in a grid of x/z
 * cells; Candidates then gathers those whose bounds meet the query's areas, and the exact box
 * tests decide. The const queries share and change cached state (the grid, the query stamp, the
 * list of candidates), so they must not run at the same time or inside one another's loops. Bounds
 * that bodies leave or enter pile up in moved_ until ProcessTriggers uses them to pick the
 * triggers to test again.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    // Stable, so hits at equal distance stay in the order Candidates gave them, which is slot
    // order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// `ea` and `eb` are the half sizes of the axis-aligned bounds. The margin is wider than the one in
// OrientedBox::Overlaps, so this cheap test does not throw out a pair the exact one would accept.
bool BoundsOverlap(const OrientedBox& a, Vector3 ea, const OrientedBox& b, Vector3 eb) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a.center[i] - b.center[i]) > ea[i] + eb[i] + 1e-4f) return false;
    return true;
}

// Bounds in the grid are widened by this (and by a hair more far from the
// origin), so boxes that touch or nearly do always share a cell.
constexpr float kPad = 1e-3f;

// Each index goes through uint32_t first; otherwise a negative z would be sign-extended over the
// half that holds x. Cell (1, -1) becomes 0x00000001FFFFFFFF.
uint64_t CellKey(int x, int z) { return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z); }

// Touching bounds meet. A comparison with NaN is false, so bounds that are not numbers meet
// nothing, which Candidates has to make up for.
bool Meets(Vector3 alo, Vector3 ahi, Vector3 blo, Vector3 bhi) {
    return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y && alo.z <= bhi.z && blo.z <= ahi.z;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// Every collider at or below a watched transform that moved is to be boxed again.
void MarkMoved(Transform& t) {
    for (const auto& comp : t.gameObject().components())
        if (auto* c = dynamic_cast<BoxCollider*>(comp.get())) PhysicsWorld::MarkMoved(*c);
    // Registered colliders watch their parent chain, so a child nobody watches has nothing to box
    // again and its branch is skipped.
    for (const auto& child : t.gameObject().children())
        if (child->transform().watchers() > 0) MarkMoved(child->transform());
}
}  // namespace

// Most colliders are nowhere near the ray; their bounding sphere tells so
// before the box is built.
bool PhysicsWorld::RayMissesSphere(Vector3 origin, Vector3 dir, float maxDistance, const BoxCollider::Sphere& s) {
    // The radius is stretched a little so that rounding keeps a doubtful collider for the box test
    // instead of losing a hit.
    const float r2 = s.radiusSq * 1.0001f + 1e-6f;
    const Vector3 d = s.center - origin;
    const float along = Vector3::Dot(d, dir);
    // With radius 2, a centre 3 behind the origin is out (9 > 4), but one 1 behind stays, because
    // the sphere still reaches past the origin.
    if (along < 0 && along * along > r2) return true;  // behind the origin
    if (along > maxDistance && (along - maxDistance) * (along - maxDistance) > r2) return true;
    // Pythagoras gives the squared distance from the centre to the ray's line, which needs `dir`
    // at unit length. For d = (3, 4, 0) and a ray along x it is 25 - 9 = 16, so the line passes 4
    // away.
    return d.SqrMagnitude() - along * along > r2;
}

PhysicsWorld* PhysicsWorld::Find(const Scene* scene) {
    auto& w = Worlds();
    auto it = w.find(scene);
    return it == w.end() ? nullptr : it->second.get();
}

void PhysicsWorld::Register(BoxCollider& c) {
    // A second call must change nothing, or the collider would be listed twice and its watchers
    // counted twice.
    if (c.slot_ >= 0) return;
    auto& slot = Worlds()[&c.gameObject().scene()];
    if (!slot) slot = std::make_unique<PhysicsWorld>();
    PhysicsWorld& w = *slot;
    w.Compact();
    // slot_ is the index in colliders_. Newcomers go to the end and Compact keeps the order, so
    // comparing slots compares the order of enabling.
    c.slot_ = static_cast<int>(w.colliders_.size());
    w.colliders_.push_back(&c);
    ++w.count_;
    // Boxed and put in the grid by the next query.
    c.transform().AddWatchers(1);
    c.kept_.valid = false;
    c.grid_ = {};
    c.recheck_ = true;
}

void PhysicsWorld::Unregister(BoxCollider& c) {
    if (c.slot_ < 0) return;
    const Scene* scene = &c.gameObject().scene();
    PhysicsWorld* w = Find(scene);
    if (w) {
        // Comes first because the cells hold bare pointers, which must not outlast the collider's
        // registration.
        w->Lift(c);
        // The triggers where the body was see it gone.
        if (c.kept_.valid && !c.kept_.trigger) w->moved_.push_back({c.cache_.lo, c.cache_.hi});
        // The entry is emptied rather than erased, so the other slots stay right. Compact closes
        // the hole before the list is next walked.
        w->colliders_[static_cast<size_t>(c.slot_)] = nullptr;
        w->holes_ = true;
        --w->count_;
    }
    c.slot_ = -1;
    c.transform().AddWatchers(-1);
    c.kept_.valid = false;
    // May destroy the world `w` points to, so nothing may use it after this.
    DropIfEmpty(scene);
}

void PhysicsWorld::DropIfEmpty(const Scene* scene) {
    auto& worlds = Worlds();
    auto it = worlds.find(scene);
    // While busy_ is above zero a method of this world is still calling listeners. One of them may
    // disable the last collider, and erasing the world then would pull it from under that method.
    if (it != worlds.end() && it->second->count_ == 0 && it->second->busy_ == 0) worlds.erase(it);
}

// Closes the holes in place and keeps the order: [A, null, C] becomes [A, C], and C's slot_ goes
// from 2 to 1. The write index never passes the read position, so no entry is overwritten before
// it is read.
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

PhysicsWorld::CellRange PhysicsWorld::CellsOf(Vector3 lo, Vector3 hi) {
    auto cell = [](float v) {
        // Rounding down puts a coordinate just below zero in cell -1, where a plain cast would put
        // it in cell 0. The clamp comes before the cast, since converting an out-of-range double
        // to int is undefined; it also keeps a span at 2,000,000,001 cells or fewer, which still
        // fits an int.
        return static_cast<int>(std::clamp(std::floor(static_cast<double>(v) / kCellSize), -1e9, 1e9));
    };
    return {cell(lo.x), cell(lo.z), cell(hi.x), cell(hi.z)};
}

void PhysicsWorld::Place(BoxCollider& c, bool wide, CellRange r) const {
    // The range is remembered because Lift must later visit these same cells, when the collider's
    // box may already be somewhere else.
    c.grid_ = {r.x0, r.z0, r.x1, r.z1, wide, true};
    if (wide) {
        wide_.push_back(&c);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) cells_[CellKey(x, z)].push_back(&c);
}

void PhysicsWorld::Lift(BoxCollider& c) const {
    if (!c.grid_.held) return;
    c.grid_.held = false;
    auto drop = [&c](std::vector<BoxCollider*>& list) {
        auto it = std::find(list.begin(), list.end(), &c);
        // The last entry fills the gap, which loses the order within the cell. That does no harm,
        // as Candidates sorts what it finds by slot.
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (c.grid_.wide) {
        drop(wide_);
        return;
    }
    for (int x = c.grid_.x0; x <= c.grid_.x1; ++x)
        for (int z = c.grid_.z0; z <= c.grid_.z1; ++z) {
            auto it = cells_.find(CellKey(x, z));
            if (it != cells_.end()) drop(it->second);
        }
}

void PhysicsWorld::Update(BoxCollider& c) const {
    BoxCollider::Kept& kept = c.kept_;
    // Handled before the early return below, since a change of role alone leaves the box as it is.
    // What it means for the triggers is put off until ProcessTriggers.
    if (kept.valid && kept.trigger != c.isTrigger) {
        rolesChanged_ = true;
        kept.trigger = c.isTrigger;
    }
    if (kept.valid && !kept.moved && kept.center == c.center && kept.size == c.size) return;
    BoxCollider::Cache& k = c.cache_;
    // Where a body was: the triggers there look again.
    if (kept.valid && !kept.trigger) moved_.push_back({k.lo, k.hi});
    // The old bounds had to be recorded above, because from here on the cache is overwritten.
    kept = {c.center, c.size, c.isTrigger, true, false};
    k.place = c.worldPlacement();
    k.box = c.BoxFrom(k.place);
    const Vector3 e = k.box.BoundsExtents();
    for (int i = 0; i < 3; ++i) {
        // The pad grows with the coordinates because float steps do. At centre 1000 with extent 1
        // it is 0.001 + 0.00001 * 1001, about 0.011.
        const float pad = kPad + 1e-5f * (std::fabs(k.box.center[i]) + e[i]);
        k.lo[i] = k.box.center[i] - e[i] - pad;
        k.hi[i] = k.box.center[i] + e[i] + pad;
    }
    // A trigger that changed tests itself again. A body instead leaves its new bounds, so that the
    // triggers it came into look again.
    if (kept.trigger)
        c.recheck_ = true;
    else
        moved_.push_back({k.lo, k.hi});

    const bool finite = Finite(k.lo) && Finite(k.hi);
    // The bounds of everything only grow: a ray clipped to more than it
    // needs finds the same.
    if (finite) {
        worldLo_ = Min(worldLo_, k.lo);
        worldHi_ = Max(worldHi_, k.hi);
    }
    // Bounds that are not finite have no cells. This empty range is never walked, because such a
    // collider counts as wide.
    const CellRange r = finite ? CellsOf(k.lo, k.hi) : CellRange{0, 0, -1, -1};
    // The product is taken in 64 bits, as two clamped spans multiplied together overflow an int.
    const bool wide = !finite || static_cast<int64_t>(r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > kMaxCellsPerCollider;
    const BoxCollider::GridPlace& g = c.grid_;
    // A move that stays within the same cells, or from wide to wide, leaves the lists alone.
    // Otherwise Lift has to run before Place, which overwrites the range Lift reads.
    if (g.held && g.wide == wide && (wide || (g.x0 == r.x0 && g.z0 == r.z0 && g.x1 == r.x1 && g.z1 == r.z1))) return;
    Lift(c);
    Place(c, wide, r);
}

void PhysicsWorld::Refresh() const {
    Compact();
    // The marks have to be set before the loop: a collider carried along by a parent has the same
    // center and size as before and would otherwise pass for unchanged.
    Transform::TakeMoved([](Transform& t) { Engine::MarkMoved(t); });
    for (BoxCollider* c : colliders_) {
        const BoxCollider::Kept& kept = c->kept_;
        if (!kept.valid || kept.moved || kept.trigger != c->isTrigger || !(kept.center == c->center) ||
            !(kept.size == c->size))
            Update(*c);
    }
}

template <class Take>
void PhysicsWorld::Gather(const Area& area, Take&& take) const {
    // A collider can lie in several cells and areas, and the stamp lets it through once per query.
    // It is stamped only when it meets an area, so missing one area does not keep it out of a
    // later one.
    auto offer = [&](BoxCollider* c) {
        if (c->seen_ == query_ || !Meets(c->cache_.lo, c->cache_.hi, area.lo, area.hi)) return;
        c->seen_ = query_;
        take(*c);
    };
    for (BoxCollider* c : wide_) offer(c);
    const CellRange r = CellsOf(area.lo, area.hi);
    const int64_t cells = static_cast<int64_t>(r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1);
    // When the area spans more cells than there are colliders, walking the colliders is less work:
    // 25 cells against 10 colliders takes the list. This relies on Refresh having closed the
    // holes, as the entries are used without a null check.
    if (!Finite(area.lo) || !Finite(area.hi) || cells > static_cast<int64_t>(colliders_.size())) {
        for (BoxCollider* c : colliders_) offer(c);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            auto it = cells_.find(CellKey(x, z));
            if (it == cells_.end()) continue;
            for (BoxCollider* c : it->second) offer(c);
        }
}

// Needs Refresh to have run first. The result is found_ itself, so it lasts only until the next
// call.
const std::vector<BoxCollider*>& PhysicsWorld::Candidates(const std::vector<Area>& areas, QueryTriggers triggers) const {
    found_.clear();
    // When the counter wraps to 0, stamps from long ago could equal a new query number and hide
    // colliders. All are reset and counting starts again at 1.
    if (++query_ == 0) {
        for (BoxCollider* c : colliders_) c->seen_ = 0;
        query_ = 1;
    }
    auto take = [&](BoxCollider& c) {
        if (triggers == QueryTriggers::Collide || !c.isTrigger) found_.push_back(&c);
    };
    for (const Area& a : areas) Gather(a, take);
    // A collider whose place is not a number is never in an area; the exact
    // test still gets to say no.
    for (BoxCollider* c : wide_)
        if (c->seen_ != query_ && !(Finite(c->cache_.lo) && Finite(c->cache_.hi))) {
            c->seen_ = query_;
            take(*c);
        }
    std::sort(found_.begin(), found_.end(), [](BoxCollider* a, BoxCollider* b) { return a->slot_ < b->slot_; });
    return found_;
}

// Clips the path to the bounds of all colliders, grown by the cast's extents `e`, and cuts the
// rest into short pieces with a box around each. One box around a diagonal path of 10 by 10 cells
// would cover about 100 cells; 15 pieces touch only a few each.
void PhysicsWorld::PathAreas(Vector3 origin, Vector3 dir, float maxDistance, Vector3 e, std::vector<Area>& out) const {
    out.clear();
    if (!(worldLo_.x <= worldHi_.x)) return;  // nothing with bounds
    float t0 = 0, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float lo = worldLo_[i] - e[i], hi = worldHi_[i] + e[i];
        // Along this axis the path stands still, so it is either between the bounds throughout or
        // never. A zero direction takes this branch three times and ends as a single area around
        // the start.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo || origin[i] > hi) return;
            continue;
        }
        float a = (lo - origin[i]) / dir[i], b = (hi - origin[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    // The division rounds; a little more path costs nothing.
    const float slack = kPad + 1e-5f * std::max(std::fabs(t0), std::fabs(t1));
    t0 = std::max(0.0f, t0 - slack);
    t1 = std::min(maxDistance, t1 + slack);
    // Written as a negation so that NaN returns too. An endless path cannot be cut into pieces.
    if (!(t0 <= t1) || !std::isfinite(t1)) return;
    constexpr int kMaxSteps = 4096;
    // There is at least one piece, even for a path of no length. Beyond kMaxSteps the pieces grow
    // longer instead of more numerous.
    const int steps = static_cast<int>(std::clamp(std::ceil((t1 - t0) / kCellSize), 1.0f, float(kMaxSteps)));
    const float step = (t1 - t0) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        const float ta = t0 + step * static_cast<float>(i);
        // The last piece ends exactly at t1, so rounding in the steps cannot leave the end of the
        // path uncovered.
        const float tb = i + 1 == steps ? t1 : ta + step;
        const Vector3 pa = origin + dir * ta, pb = origin + dir * tb;
        out.push_back({Min(pa, pb) - e, Max(pa, pb) + e});
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, QueryTriggers triggers) const {
    std::optional<RaycastHit> best;
    const Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3::zero()) return best;
    Refresh();
    std::vector<Area> path;
    PathAreas(ray.origin, dir, maxDistance, Vector3::zero(), path);
    for (BoxCollider* pc : Candidates(path, triggers)) {
        BoxCollider& c = *pc;
        // The reach shrinks to the best hit so far, so colliders farther along drop out at the
        // sphere test.
        const float limit = best ? best->distance : maxDistance;
        const BoxCollider::Placement& place = c.cache_.place;
        if (RayMissesSphere(ray.origin, dir, limit, c.BoundingSphere(place))) continue;
        auto h = c.cache_.box.Raycast(ray.origin, dir, limit, kRaySkin);
        // The earlier collider keeps a tie, so equal setups give equal answers.
        if (h && (!best || h->distance < best->distance))
            best = RaycastHit{&c, ray.origin + dir * h->distance, h->normal, h->distance};
    }
    return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    const Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3::zero()) return hits;
    Refresh();
    std::vector<Area> path;
    PathAreas(ray.origin, dir, maxDistance, Vector3::zero(), path);
    for (BoxCollider* pc : Candidates(path, triggers)) {
        BoxCollider& c = *pc;
        // The full distance is kept for each collider, since every hit is wanted and not just the
        // nearest.
        if (RayMissesSphere(ray.origin, dir, maxDistance, c.BoundingSphere(c.cache_.place))) continue;
        if (auto h = c.cache_.box.Raycast(ray.origin, dir, maxDistance, kRaySkin))
            hits.push_back({&c, ray.origin + dir * h->distance, h->normal, h->distance});
    }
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
    Refresh();
    std::vector<Area> path;
    PathAreas(center, dir, maxDistance, cast.BoundsExtents(), path);
    for (BoxCollider* pc : Candidates(path, triggers)) {
        BoxCollider& c = *pc;
        const OrientedBox& box = c.cache_.box;
        auto contact = cast.Sweep(dir, maxDistance, box);
        if (!contact) continue;
        // A cast that starts in overlap has no first point of contact, so the box's centre and the
        // reversed direction are reported in its place.
        if (contact->distance <= 0) {
            hits.push_back({&c, center, -dir, 0.0f});
            continue;
        }
        OrientedBox moved = cast;
        moved.center = center + dir * contact->distance;
        // The point is the spot on the struck box nearest the cast's centre on contact. A cast of
        // half size 0.5 from x = 0 towards an equal box at x = 3 stops near x = 2 and reports x =
        // 2.5.
        hits.push_back({&c, box.ClosestPoint(moved.center), contact->normal, contact->distance});
    }
    SortByDistance(hits);
    return hits;
}

std::vector<BoxCollider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                   QueryTriggers triggers) const {
    std::vector<BoxCollider*> out;
    const OrientedBox probe = OrientedBox::Make(center, halfExtents, orientation.Normalized());
    Refresh();
    const Vector3 e = probe.BoundsExtents();
    for (BoxCollider* c : Candidates({{probe.center - e, probe.center + e}}, triggers))
        if (probe.Overlaps(c->cache_.box)) out.push_back(c);
    return out;
}

// Works in two halves: all changes are collected first and the listeners are called afterwards,
// because a listener may enable, disable or destroy colliders and so alter the lists being walked.
void PhysicsWorld::ProcessTriggers() {
    Refresh();
    if (rolesChanged_) {
        // Bodies that were triggers until now hold nothing; every trigger
        // looks again.
        rolesChanged_ = false;
        for (BoxCollider* c : colliders_) {
            if (c->isTrigger)
                c->recheck_ = true;
            else
                c->inside_.clear();
        }
    }
    if (!moved_.empty()) {
        // Triggers must be asked for here, as they are what is being looked for. The result is
        // read from found_ below.
        Candidates(moved_, QueryTriggers::Collide);
        for (BoxCollider* c : found_)
            if (c->isTrigger) c->recheck_ = true;
        moved_.clear();
    }

    struct Change {
        Ref<BoxCollider> trigger, other;
        bool enter;
    };
    std::vector<Change> changes;
    std::vector<BoxCollider*> now;
    std::vector<Area> own(1);
    // Triggers in the order they were enabled, and in each the bodies in
    // the order they were enabled, not in board order.
    for (BoxCollider* t : colliders_) {
        if (!t->isTrigger || !t->recheck_) continue;
        t->recheck_ = false;
        now.clear();
        const OrientedBox& tbox = t->cache_.box;
        const Vector3 bounds = tbox.BoundsExtents();
        own[0] = {t->cache_.lo, t->cache_.hi};
        for (BoxCollider* b : Candidates(own, QueryTriggers::Ignore)) {
            const OrientedBox& bbox = b->cache_.box;
            if (!BoundsOverlap(tbox, bounds, bbox, bbox.BoundsExtents()) || !tbox.Overlaps(bbox)) continue;
            if (&b->gameObject() == &t->gameObject()) continue;
            now.push_back(b);
        }

        auto& before = t->inside_;
        bool same = before.size() == now.size();
        // Slots can compare unequal merely because a body was disabled and enabled again and now
        // sorts later. The searches below then find no change, and only the stored order is
        // renewed.
        for (size_t i = 0; same && i < now.size(); ++i) same = before[i].Get() == now[i];
        if (same) continue;
        for (const auto& r : before)
            if (r && std::find(now.begin(), now.end(), r.Get()) == now.end()) changes.push_back({t, r, false});
        for (BoxCollider* c : now)
            if (std::find_if(before.begin(), before.end(), [c](const auto& r) { return r.Get() == c; }) == before.end())
                changes.push_back({t, c, true});
        // Stored before any listener runs, so a listener that calls overlapping() sees the new
        // state.
        before.assign(now.begin(), now.end());
    }

    ++busy_;
    // Both ends are checked at the moment of the call, since an earlier listener may have
    // destroyed either one or disabled the trigger.
    for (const Change& ch : changes)
        if (ch.trigger && ch.other && ch.trigger->isActiveAndEnabled()) Notify(*ch.trigger, *ch.other, ch.enter);
    --busy_;
}

void PhysicsWorld::ReportDestroyed(BoxCollider& gone) {
    const Scene* scene = &gone.gameObject().scene();
    // OnDisable unregisters the collider before reporting it, so if it was the scene's last one
    // the world may already be gone.
    PhysicsWorld* w = Find(scene);
    if (!w) return;
    const bool quiet = scene->unloading();
    w->Compact();
    std::vector<Ref<BoxCollider>> holders;
    for (BoxCollider* c : w->colliders_) {
        auto it = std::find(c->inside_.begin(), c->inside_.end(), &gone);
        if (it == c->inside_.end()) continue;
        // Removed even when the scene is unloading. It also keeps the exit from being reported
        // twice, by a second call for the same collider or by the next trigger phase.
        c->inside_.erase(it);
        holders.emplace_back(c);
    }
    ++w->busy_;
    for (const auto& t : holders)
        if (t && !quiet && !t->gameObject().IsDestroying()) Notify(*t, gone, false);
    --w->busy_;
    // Makes up for the drop that was held back if a listener unregistered the last collider while
    // busy_ was raised.
    DropIfEmpty(scene);
}

void PhysicsWorld::Notify(BoxCollider& trigger, BoxCollider& other, bool enter) {
    // Held as references because one listener may destroy another. For the same reason the
    // interface pointer is fetched again from the component just before its call.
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
