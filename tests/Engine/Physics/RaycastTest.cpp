/*
 * Casts rays at a few hand-placed boxes whose distances can be worked out on paper. The fixture
 * builds the colliders in a test scene, and a helper reduces a cast to the name of the object it
 * hit, so most checks are one comparison. The plain tests cover nearest hit, reach, filtering and
 * rays that start inside or on a box. A parameterized test then sends one ray along +z at boxes
 * shaped by parent, object and collider settings together.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <cmath>

#include "Engine/Physics/Physics.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class RaycastTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    // The position is a world position even under a parent. With the default size the faces lie
    // 0.5 from it.
    BoxCollider* Box(const char* name, Vector3 position, Vector3 size = {1, 1, 1}, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform().SetPosition(position);
        BoxCollider* c = g->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    // Gives "-" for a miss, so no box should have that name. Triggers are skipped unless the
    // caller asks for them.
    static std::string HitName(const Ray& ray, float maxDistance = Physics::kInfinity,
                               QueryTriggers triggers = QueryTriggers::Ignore) {
        RaycastHit hit;
        if (!Physics::Raycast(ray, maxDistance, hit, triggers)) return "-";
        return hit.gameObject()->name();
    }
};

TEST_F(RaycastTest, NearestBoxInFrontIsHit) {
    Box("far", {0, 0, 10});
    Box("near", {0, 0, 4});
    Box("behind", {0, 0, -4});
    Box("aside", {3, 0, 2});
    RaycastHit hit;
    // The direction has length 2, yet the distance is 4 - 0.5 = 3.5: it is measured in world
    // units, not in multiples of the direction.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 2}), 100, hit));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, -1})), "behind");
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 1, 0})), "-");
    // Starting at z = -20 the faces are met at 15.5, 23.5 and 29.5, so the list follows distance
    // and not the order of creation.
    const auto all = Physics::RaycastAll(Ray({0, 0, -20}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "behind");
    EXPECT_EQ(all[1].gameObject()->name(), "near");
    EXPECT_EQ(all[2].gameObject()->name(), "far");
}

TEST_F(RaycastTest, MaximumDistanceIsRespected) {
    Box("box", {0, 0, 5});  // front face at 4.5
    struct Case {
        float maxDistance;
        const char* hit;
    } cases[] = {{4.4f, "-"}, {4.5f, "box"}, {4.6f, "box"}, {0, "-"}, {Physics::kInfinity, "box"}};
    // The reach includes its end: 4.5 just touches the front face and counts, while 4.4 falls
    // short.
    for (const Case& c : cases) EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 1}), c.maxDistance), c.hit) << c.maxDistance;
}

TEST_F(RaycastTest, OnlyEnabledBodiesOnActiveObjectsAreHit) {
    BoxCollider* first = Box("first", {0, 0, 2});
    BoxCollider* second = Box("second", {0, 0, 4});
    BoxCollider* third = Box("third", {0, 0, 6});
    Box("fourth", {0, 0, 8});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(HitName(ray), "first");
    first->SetEnabled(false);
    EXPECT_EQ(HitName(ray), "second");
    second->gameObject().SetActive(false);
    EXPECT_EQ(HitName(ray), "third");
    third->isTrigger = true;
    EXPECT_EQ(HitName(ray), "fourth");
    EXPECT_EQ(HitName(ray, Physics::kInfinity, QueryTriggers::Collide), "third");
    Destroy(&third->gameObject());
    // Destroy() takes effect when the frame ends, so one has to run before the box is gone from
    // the casts.
    Step();
    EXPECT_EQ(HitName(ray, Physics::kInfinity, QueryTriggers::Collide), "fourth");
    first->SetEnabled(true);
    second->gameObject().SetActive(true);
    // Both switched-off boxes are back, and the nearer one must win again although it was enabled
    // later than "fourth".
    EXPECT_EQ(HitName(ray), "first");
}

TEST_F(RaycastTest, RayStartingInsideMissesUnlessItRestsOnTheSurface) {
    BoxCollider* cell = Box("cell", {0, 0, 0}, {1, 0.2f, 1});
    Box("vehicle", {0, 0.1f + 0.5f, 0});  // resting on the cell's top face
    // Starts in the middle of the cell, whose top is at 0.1. The cell holds the origin and is
    // passed over, so the vehicle standing on it is found 0.1 away.
    const Ray up(cell->transform().position(), cell->transform().up());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(up, 1000, hit));
    EXPECT_EQ(hit.gameObject()->name(), "vehicle");
    EXPECT_NEAR(hit.distance, 0.1f, 1e-4f);
    // From the vehicle's foot, straight into it: found at once.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0.1f, 0}, {0, 1, 0}), 1000, hit));
    EXPECT_EQ(hit.gameObject()->name(), "vehicle");
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    // From the vehicle's middle: it holds the origin, so nothing.
    EXPECT_EQ(HitName(Ray({0, 0.6f, 0}, {0, 1, 0})), "-");
}

// Turned and scaled boxes: each case is hit along +z from the origin side at
// the distance its world shape gives.
struct ShapeCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    Vector3 parentScale;
    Vector3 parentEuler;
    Vector3 localPosition;
    Vector3 localEuler;
    Vector3 localScale;
    Vector3 center;
    Vector3 size;
    Vector3 rayOrigin;
    float expected;  // negative: a miss
};
// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapedBox : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapedBox, IsHitWhereItsWorldShapeIs) {
    const ShapeCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale(c.parentScale);
    parent->transform().SetLocalEulerAngles(c.parentEuler);
    GameObject* g = GameObject::Create("box", &parent->transform());
    // Local setters let the parent's scale and turn act on the child: under a parent scaled by 2,
    // position 2.5 becomes 5 and the half size 1, so the face is at 4.
    g->transform().SetLocalPosition(c.localPosition);
    g->transform().SetLocalEulerAngles(c.localEuler);
    g->transform().SetLocalScale(c.localScale);
    BoxCollider* box = g->AddComponent<BoxCollider>();
    // The centre turns with the object: an offset of -1 puts the face at 5 - 1 - 0.5 = 3.5, and
    // after half a turn at 5 + 1 - 0.5 = 5.5.
    box->center = c.center;
    box->size = c.size;
    RaycastHit hit;
    const bool found = Physics::Raycast(Ray(c.rayOrigin, {0, 0, 1}), 100, hit);
    if (c.expected < 0) {
        EXPECT_FALSE(found) << hit.distance;
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_NEAR(hit.distance, c.expected, 1e-3f);
}

// About 0.7071; a unit box turned by 45 degrees shows its edge to the ray at 5 - 0.7071 = 4.2929.
const float kDiag = std::sqrt(2.0f) / 2;  // half diagonal of a unit square

// The long boxes form a pair: centred at x = 2, the turned one spans -0.5 to 4.5 and crosses the
// ray, while the unturned one spans 1.5 to 2.5 and is missed.
INSTANTIATE_TEST_SUITE_P(
    Physics, ShapedBox,
    ::testing::Values(
        ShapeCase{"Plain", {1, 1, 1}, {}, {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0, 0}, 4.5f},
        ShapeCase{"TurnedCorner", {1, 1, 1}, {}, {0, 0, 5}, {0, 45, 0}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0, 0}, 5 - kDiag},
        ShapeCase{"TurnedLongBoxReachesAside",
                  {1, 1, 1}, {}, {2, 0, 5}, {0, 90, 0}, {1, 1, 1}, {}, {1, 1, 5}, {0, 0, 0}, 4.5f},
        ShapeCase{"UnturnedLongBoxMissesAside",
                  {1, 1, 1}, {}, {2, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 5}, {0, 0, 0}, -1},
        ShapeCase{"ScaledObject", {1, 1, 1}, {}, {0, 0, 5}, {}, {1, 1, 4}, {}, {1, 1, 1}, {0, 0, 0}, 3.0f},
        ShapeCase{"ScaledParent", {2, 2, 2}, {}, {0, 0, 2.5f}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0, 0}, 4.0f},
        ShapeCase{"OffsetCentre", {1, 1, 1}, {}, {0, 0, 5}, {}, {1, 1, 1}, {0, 0, -1}, {1, 1, 1}, {0, 0, 0}, 3.5f},
        ShapeCase{"CentreTurnedWithObject",
                  {1, 1, 1}, {}, {0, 0, 5}, {0, 180, 0}, {1, 1, 1}, {0, 0, -1}, {1, 1, 1}, {0, 0, 0}, 5.5f},
        ShapeCase{"TurnedParentMovesChild",
                  {1, 1, 1}, {0, -90, 0}, {5, 0, 0}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0, 0}, 4.5f},
        ShapeCase{"ZeroScaleIsAPoint", {1, 1, 1}, {}, {0, 0, 5}, {}, {0, 0, 0}, {}, {1, 1, 1}, {0.2f, 0, 0}, -1},
        ShapeCase{"FlatBoxIsHitFaceOn", {1, 1, 1}, {}, {0, 0, 5}, {}, {1, 1, 1}, {}, {2, 2, 0}, {0.5f, 0.5f, 0}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
