// The grid that keeps queries cheap on big boards must never change an
// answer: every cast, overlap and trigger report is compared with a test of
// every collider in the order they were enabled, also after things moved,
// were turned, reparented, resized, disabled or made into triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Physics/Physics.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

// Short name for the unlimited reach used in the query tables below.
constexpr float kInf = Physics::kInfinity;

// The colliders enabled right now, in the order they were enabled.
struct Registry {
    // Order is part of the expected answer: equal hit distances, overlap lists and trigger reports
    // all follow it. A disabled collider may stay here, since Live() filters it out, but it has to
    // move to the end when it is enabled again.
    std::vector<BoxCollider*> all;
    // Filters afresh on each call, so a collider disabled or deactivated between two queries drops
    // out without any change to the list.
    std::vector<BoxCollider*> Live() const {
        std::vector<BoxCollider*> out;
        for (BoxCollider* c : all)
            if (c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }
    // Enabling puts a collider last, so with a, b, c in the list and b enabled again the order
    // becomes a, c, b. The collider must already be listed, because erasing the end iterator is
    // undefined; a new one is pushed by the caller instead.
    void Reenabled(BoxCollider* c) {
        all.erase(std::find(all.begin(), all.end(), c));
        all.push_back(c);
    }
};

// Triggers count only when the query asks to collide with them; solid boxes count in both modes.
bool Sees(const BoxCollider& c, QueryTriggers t) { return t == QueryTriggers::Collide || !c.isTrigger; }

// The queries answered by testing every collider.
struct Reference {
    // Kept by reference, so the registry must outlive this object; Live() is read again in each
    // query.
    const Registry& r;
    // Casts against the world box of each live collider with the same skin constant the physics
    // world defines, then orders the hits by distance.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, QueryTriggers t) const {
        std::vector<RaycastHit> hits;
        // Hits are compared for exact equality, so the direction must go through the same
        // construction and normalizing as in the query; a difference in the last bit would fail
        // the test.
        const Vector3 dir = Ray(origin, direction).direction.Normalized();  // as the query sees it
        for (BoxCollider* c : r.Live())
            if (Sees(*c, t))
                if (auto h = c->worldBox().Raycast(origin, dir, maxDistance, PhysicsWorld::kRaySkin))
                    hits.push_back({c, origin + dir * h->distance, h->normal, h->distance});
        // The sort must be stable: two boxes hit at the same distance, such as level floors side
        // by side, then stay in the order they were enabled. A plain sort could swap them.
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        return hits;
    }
    // Sweeps the cast box against each live collider. Boxes it already overlaps at the start are
    // reported differently from those it reaches on the way.
    std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 half, Vector3 direction, Quaternion turn,
                                       float maxDistance, QueryTriggers t) const {
        std::vector<RaycastHit> hits;
        const Vector3 dir = direction.Normalized();
        // Without a direction there is no path, so even an infinite reach becomes a test of the
        // starting place. The table's standing-still case passes kInf and relies on this.
        if (dir == Vector3::zero()) maxDistance = 0;
        const OrientedBox cast = OrientedBox::Make(center, half, turn.Normalized());
        for (BoxCollider* c : r.Live()) {
            if (!Sees(*c, t)) continue;
            const OrientedBox box = c->worldBox();
            auto contact = cast.Sweep(dir, maxDistance, box);
            if (!contact) continue;
            // An overlap at the start has no surface that was met first: the hit takes the cast's
            // own centre as its point, the reversed direction as its normal and distance 0.
            if (contact->distance <= 0) {
                hits.push_back({c, center, -dir, 0.0f});
                continue;
            }
            // The reported point is the one on the hit box closest to the cast's centre at the
            // moment of contact, so the centre is first moved along the path by the contact
            // distance.
            OrientedBox moved = cast;
            moved.center = center + dir * contact->distance;
            hits.push_back({c, box.ClosestPoint(moved.center), contact->normal, contact->distance});
        }
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        return hits;
    }
    // Nothing is sorted here: the result stays in enable order, and the caller compares whole
    // vectors, so a right set in a wrong order fails too.
    std::vector<BoxCollider*> OverlapBox(Vector3 center, Vector3 half, Quaternion turn, QueryTriggers t) const {
        std::vector<BoxCollider*> out;
        const OrientedBox probe = OrientedBox::Make(center, half, turn.Normalized());
        for (BoxCollider* c : r.Live())
            if (Sees(*c, t) && probe.Overlaps(c->worldBox())) out.push_back(c);
        return out;
    }
};

void ExpectSameHits(const std::vector<RaycastHit>& got, const std::vector<RaycastHit>& want) {
    // Stops this helper when the sizes differ, as the loop indexes both lists by the same i. The
    // assertion returns only from the helper, so the calling test goes on with its next query.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].collider, want[i].collider) << "hit " << i << ": " << got[i].gameObject()->name()
                                                     << " instead of " << want[i].gameObject()->name();
        // Exact float comparison is meant: both sides should do the same arithmetic on the same
        // boxes, so no tolerance is given.
        EXPECT_EQ(got[i].distance, want[i].distance) << "hit " << i;
        EXPECT_EQ(got[i].point, want[i].point) << "hit " << i;
        EXPECT_EQ(got[i].normal, want[i].normal) << "hit " << i;
    }
}

// A board like the game's under a moved, turned and scaled level root: thin
// floors and trigger volumes, turned vehicles on most cells, a tray far off,
// an input blocker over everything, and a flat collider.
class BroadPhaseTest : public ::testing::Test, public TestSupport::SceneFixture {
public:
    // Each collider goes through Add(), so the order of the calls here is also the registry's
    // order.
    void SetUp() override {
        level = GameObject::Create("level");
        level->transform().SetPosition({-4.5f, 0.2f, 3});
        level->transform().SetLocalEulerAngles({0, 10, 0});
        // With a scale of 1.2 across and 1 in height, cells one local unit apart stand 1.2 apart
        // in the world, and the 10 degree turn keeps them off the world axes.
        level->transform().SetLocalScale({1.2f, 1, 1.2f});
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z) {
                GameObject* cell = GameObject::Create("cell" + std::to_string(x) + "_" + std::to_string(z), &level->transform());
                cell->transform().SetLocalPosition({float(x), 0, -float(z)});
                // The floor is 0.1 thick and centred 0.05 down, so its top is at the cell's height
                // 0. The trigger above it reaches from 0 to 1 and is 0.9 wide, which leaves a gap
                // to its neighbours.
                Add(cell, {0, -0.05f, 0}, {1, 0.1f, 1}, false);
                Add(cell, {0, 0.5f, 0}, {0.9f, 1, 0.9f}, true);
                // Leaves 2 of the 10 cells in each row without a vehicle, 80 vehicles in all. For
                // x = 0 the empty cells are z = 0 and z = 5.
                if ((x * 7 + z * 3) % 5 == 0) continue;
                GameObject* car = GameObject::Create("car" + std::to_string(x) + "_" + std::to_string(z), &cell->transform());
                car->transform().SetLocalPosition({0, 0.3f, 0});
                // Gives turns of 5, 95, 185 or 275 degrees: x = 1 and z = 2 make 3 * 90 + 5 = 275.
                // The extra 5 keeps vehicles from lining up with their cells.
                car->transform().SetLocalEulerAngles({0, float((x + z) % 4) * 90 + 5, 0});
                cars.push_back(Add(car, {0, 0.05f, 0}, {0.8f, 0.5f, 0.6f}, false));
            }
        GameObject* tray = GameObject::Create("tray");
        tray->transform().SetPosition({0, 0, 30});
        Add(tray, {}, {8, 0.2f, 2}, false);
        GameObject* screen = GameObject::Create("blocker");
        screen->transform().SetPosition({0, 6, 0});
        // Thin along z and 500 wide in x and y, so its bounds span far more than the whole board.
        blocker = Add(screen, {}, {500, 500, 0.01f}, false);
        blocker->SetEnabled(false);
        // Takes out the entry Add() has just pushed, which works only while the blocker is the
        // last one added. Left in, it would keep this early place when it is enabled later,
        // although enabling puts it last.
        registry.all.pop_back();
        GameObject* flat = GameObject::Create("flat");
        flat->transform().SetPosition({2, 1, -2});
        // A height of 0 gives a box without volume, which rays and boxes still have to meet in the
        // same way.
        Add(flat, {}, {1, 0, 1}, false);
    }
    // The shape is set after the component has been created, so the collider's first box is not
    // its final one. The registry entry follows at once, which keeps both orders equal from call
    // to call.
    BoxCollider* Add(GameObject* g, Vector3 center, Vector3 size, bool trigger) {
        BoxCollider* c = g->AddComponent<BoxCollider>();
        c->center = center;
        c->size = size;
        c->isTrigger = trigger;
        registry.all.push_back(c);
        return c;
    }

    // Every query of the table and of a few hundred random ones.
    void CompareEveryQuery() {
        const Reference ref{registry};
        struct RayCase {
            const char* what;
            Vector3 origin, direction;
            float maxDistance;
        };
        // Directions need not have length 1, as both sides normalize them; the reach is a world
        // distance and not a multiple of the direction.
        const std::vector<RayCase> rays{
            {"camera onto the board", {0, 14, -9}, {0.05f, -14, 7}, kInf},
            {"camera past the board", {0, 14, -9}, {0.3f, -2, 9}, kInf},
            {"up from a cell, as a vehicle takes its seat", {-3.3f, 0.2f, 3}, {0, 1, 0}, 2},
            {"down onto a cell from above", {1, 5, -1}, {0, -1, 0}, kInf},
            {"along the board at vehicle height", {-20, 0.5f, -1}, {1, 0, 0.02f}, kInf},
            {"along the board, short", {-5, 0.5f, -1}, {1, 0, 0}, 3},
            {"from inside a volume", {-4.5f, 0.6f, 3}, {0, 0, 1}, kInf},
            {"up from below everything", {3, -10, -3}, {0, 1, 0}, kInf},
            {"away from everything", {0, 20, 0}, {0, 1, 0}, kInf},
            {"across to the tray", {0, 0.05f, -40}, {0, 0, 1}, kInf},
            {"at the blocker's height", {-300, 6, 0}, {1, 0, 0}, kInf},
        };
        for (const auto& c : rays) {
            SCOPED_TRACE(c.what);
            for (QueryTriggers t : {QueryTriggers::Ignore, QueryTriggers::Collide}) {
                const auto want = ref.RaycastAll(c.origin, c.direction, c.maxDistance, t);
                ExpectSameHits(Physics::RaycastAll(Ray(c.origin, c.direction), c.maxDistance, t), want);
                RaycastHit hit;
                // The single cast must agree with the front of the full list, also when several
                // boxes share the nearest distance.
                const bool found = Physics::Raycast(Ray(c.origin, c.direction), c.maxDistance, hit, t);
                // Has to come before want.front(), which is undefined on an empty list.
                ASSERT_EQ(found, !want.empty());
                if (found) ExpectSameHits({hit}, {want.front()});
            }
        }
        struct BoxCase {
            const char* what;
            Vector3 center, half, direction;
            Quaternion turn;
            float maxDistance;
        };
        // Half extents of 0 are intended: {0, 0, 20} is a segment 40 long and {0, 0, 0} a point.
        const std::vector<BoxCase> boxes{
            {"the column of a linked pair", {-2, 0.3f, 1}, {0, 0, 20}, {1, 1, 1}, Quaternion::identity(), kInf},
            {"a column along x", {0, 0.3f, -2}, {20, 0, 0}, {0, 0, 1}, Quaternion::identity(), 4},
            {"standing still: what it starts in", {-1, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, {0, 0, 0}, Quaternion::identity(), kInf},
            {"a turned box down onto the board", {1, 6, -3}, {0.5f, 0.1f, 2}, {0, -1, 0}, Quaternion::Euler({0, 35, 20}), kInf},
            {"a point across the board", {-10, 0.4f, -2.5f}, {0, 0, 0}, {1, 0, -0.1f}, Quaternion::identity(), kInf},
            {"a box toward the tray", {0, 0.1f, 10}, {1, 0.1f, 1}, {0, 0, 1}, Quaternion::identity(), 25},
        };
        for (const auto& c : boxes) {
            SCOPED_TRACE(c.what);
            for (QueryTriggers t : {QueryTriggers::Ignore, QueryTriggers::Collide})
                ExpectSameHits(Physics::BoxCastAll(c.center, c.half, c.direction, c.turn, c.maxDistance, t),
                               ref.BoxCastAll(c.center, c.half, c.direction, c.turn, c.maxDistance, t));
            // Uses only the starting box of each case; direction and reach play no part in an
            // overlap.
            EXPECT_EQ(Physics::OverlapBox(c.center, c.half, c.turn, QueryTriggers::Collide),
                      ref.OverlapBox(c.center, c.half, c.turn, QueryTriggers::Collide));
        }
        // Each call takes the next seed, so the ten comparisons of the change test use ten
        // different sets of casts. A new fixture starts again at 1, which makes a failure
        // repeatable.
        std::mt19937 random(seed++);
        std::uniform_real_distribution<float> across(-12, 12), height(-1, 4), unit(-1, 1), reach(0.5f, 15);
        for (int i = 0; i < 200; ++i) {
            // Braces evaluate their elements from left to right, so the draws come in a fixed
            // order; constructor parentheses would leave that order open.
            const Vector3 origin{across(random), height(random), across(random)};
            const Vector3 dir{unit(random), unit(random), unit(random)};
            // Casts 0, 3, 6 and so on are unlimited, the others reach 0.5 to 15.
            const float distance = i % 3 == 0 ? kInf : reach(random);
            SCOPED_TRACE("random cast " + std::to_string(i));
            ExpectSameHits(Physics::RaycastAll(Ray(origin, dir), distance, QueryTriggers::Collide),
                           ref.RaycastAll(origin, dir, distance, QueryTriggers::Collide));
            // Half sizes run from 0.05 to 1.5, 0.025 to 0.75 and 0.1 to 3, so both small and long
            // boxes are cast.
            const Vector3 half{reach(random) / 10, reach(random) / 20, reach(random) / 5};
            const Quaternion turn = Quaternion::Euler({unit(random) * 90, unit(random) * 180, 0});
            ExpectSameHits(Physics::BoxCastAll(origin, half, dir, turn, distance, QueryTriggers::Ignore),
                           ref.BoxCastAll(origin, half, dir, turn, distance, QueryTriggers::Ignore));
        }
    }

    GameObject* level = nullptr;
    BoxCollider* blocker = nullptr;
    // Filled in creation order and never shortened, so an index names the same vehicle even after
    // it was disabled or moved.
    std::vector<BoxCollider*> cars;
    Registry registry;
    unsigned seed = 1;
};

// Queries the board as SetUp() left it, so a failure here does not come from a later change that
// went unnoticed.
TEST_F(BroadPhaseTest, CastsFindWhatATestOfEveryColliderFinds) {
    CompareEveryQuery();
}

TEST_F(BroadPhaseTest, CastsFindTheBoardAsItIsNowAfterChanges) {
    struct Change {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the fixture comes in as
        // an argument and its members are public.
        void (*apply)(BroadPhaseTest&);
    };
    // The changes add up, each working on the board the one before left behind. Their order
    // matters: vehicle 13 must be disabled before it can be enabled again.
    const std::vector<Change> changes{
        {"a vehicle drives off its cell", [](BroadPhaseTest& t) { t.cars[3]->transform().SetPosition({0.5f, 0.4f, 12}); }},
        {"a vehicle turns", [](BroadPhaseTest& t) { t.cars[5]->transform().SetLocalEulerAngles({0, 45, 0}); }},
        {"a vehicle moves to another cell",
         [](BroadPhaseTest& t) { t.cars[7]->transform().SetParent(t.cars[20]->transform().parent(), false); }},
        {"the whole level moves and grows",
         [](BroadPhaseTest& t) {
             // Only the root is touched, yet the boxes of everything below it move and grow; cells
             // go from 1.2 to 2 apart.
             t.level->transform().SetPosition({3, -0.5f, 1});
             t.level->transform().SetLocalScale({2, 1, 2});
         }},
        {"a collider grows", [](BroadPhaseTest& t) { t.cars[9]->size = {3, 1, 3}; }},
        {"a collider's centre moves", [](BroadPhaseTest& t) { t.cars[11]->center = {0, 2, 0}; }},
        {"a vehicle becomes a trigger", [](BroadPhaseTest& t) { t.cars[12]->isTrigger = true; }},
        {"a vehicle is disabled", [](BroadPhaseTest& t) { t.cars[13]->SetEnabled(false); }},
        {"the blocker comes on",
         [](BroadPhaseTest& t) {
             t.blocker->SetEnabled(true);
             // Pushed and not passed to Reenabled(), because SetUp() took the blocker out of the
             // list.
             t.registry.all.push_back(t.blocker);
         }},
        {"a vehicle is enabled again",
         [](BroadPhaseTest& t) {
             t.cars[13]->SetEnabled(true);
             // Vehicle 13 stayed listed while disabled, so it is moved and now comes after the
             // blocker.
             t.registry.Reenabled(t.cars[13]);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*this);
        // Compared after each single change, so the trace names the change that broke an answer.
        CompareEveryQuery();
    }
}

// Logs "trigger+body" and "trigger-body".
class Log : public Component, public ITriggerListener {
public:
    // Must be set before the first frame runs, as both callbacks write through it unchecked.
    std::vector<std::string>* out = nullptr;
    // Object names are unique on this board, so a text such as "cell3_4+car3_4" identifies one
    // pair.
    void OnTriggerEnter(BoxCollider& other) override { out->push_back(gameObject().name() + "+" + other.gameObject().name()); }
    void OnTriggerExit(BoxCollider& other) override { out->push_back(gameObject().name() + "-" + other.gameObject().name()); }
};

// Compares the boxes' axis-aligned bounds with a slack of 1e-4: extents of 0.5 and 0.4 on an axis
// still touch with centres 0.9 apart. One separated axis is enough to say no.
bool BoundsTouch(const OrientedBox& a, const OrientedBox& b) {
    const Vector3 ea = a.BoundsExtents(), eb = b.BoundsExtents();
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a.center[i] - b.center[i]) > ea[i] + eb[i] + 1e-4f) return false;
    return true;
}

// Vehicles wander over a board of trigger cells for a few hundred frames,
// some of them disabled and enabled again on the way: every frame's enter
// and exit reports, and their order, are those of a test of every body
// against every trigger.
TEST_F(BroadPhaseTest, TriggerReportsAreThoseOfATestOfEveryPair) {
    std::vector<std::string> got;
    for (BoxCollider* c : registry.all)
        if (c->isTrigger && !c->gameObject().GetComponent<Log>()) c->gameObject().AddComponent<Log>()->out = &got;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> step(-0.4f, 0.4f);
    std::uniform_int_distribution<size_t> pick(0, cars.size() - 1);
    // Indexing by position works because this test never switches or changes a trigger, so entry i
    // means the same trigger in each frame.
    std::vector<std::vector<BoxCollider*>> held;  // per trigger in registry order, as the reference saw it
    for (int frame = 0; frame < 300; ++frame) {
        // Picks may repeat, so a vehicle can take several steps in one frame, and disabled ones
        // are moved too.
        for (int i = 0; i < 6; ++i) {
            BoxCollider* car = cars[pick(random)];
            Transform& t = car->transform();
            t.SetLocalPosition(t.localPosition() + Vector3{step(random), 0, step(random)});
        }
        // Happens on 12 of the 300 frames. The first pick always disables, since all vehicles
        // start enabled; a disabled one returns only when it is picked again.
        if (frame % 25 == 0) {
            BoxCollider* car = cars[pick(random)];
            if (car->enabled()) {
                car->SetEnabled(false);
            } else {
                car->SetEnabled(true);
                registry.Reenabled(car);
            }
        }
        // What the reports must be this frame.
        std::vector<std::string> want;
        // Taken after this frame's moves and before Step(), so the expectation rests on the same
        // positions the step will see.
        const std::vector<BoxCollider*> live = registry.Live();
        std::vector<BoxCollider*> triggers;
        for (BoxCollider* c : live)
            if (c->isTrigger) triggers.push_back(c);
        held.resize(triggers.size());
        for (size_t i = 0; i < triggers.size(); ++i) {
            const OrientedBox tb = triggers[i]->worldBox();
            std::vector<BoxCollider*> now;
            // A trigger's own floor shares its object and is left out. The others must pass both
            // the bounds test and the exact one.
            for (BoxCollider* b : live)
                if (!b->isTrigger && &b->gameObject() != &triggers[i]->gameObject() && BoundsTouch(tb, b->worldBox()) &&
                    tb.Overlaps(b->worldBox()))
                    now.push_back(b);
            const std::string name = triggers[i]->gameObject().name();
            // For each trigger the exits come first, in the order the bodies were held, and then
            // the enters in enable order.
            for (BoxCollider* b : held[i])
                if (std::find(now.begin(), now.end(), b) == now.end()) want.push_back(name + "-" + b->gameObject().name());
            for (BoxCollider* b : now)
                if (std::find(held[i].begin(), held[i].end(), b) == held[i].end())
                    want.push_back(name + "+" + b->gameObject().name());
            // Replaces the whole list, so a body that was enabled again also takes its new place
            // in later exit reports.
            held[i] = now;
        }
        // Drops the earlier reports, so the comparison covers this one frame only.
        got.clear();
        Step();
        ASSERT_EQ(got, want) << "frame " << frame;
    }
}

}  // namespace
