/*
 * Checks box casts and box overlaps against box colliders placed in a small scene. Each test
 * creates its boxes, runs one or more queries and compares either the names found or the
 * distances, points and normals. Boxes are given by their full size but queries by half extents,
 * so a unit box matches a query of 0.5. A query extent of zero is allowed and turns the cast box
 * into a flat plate, a segment or a point. Touching counts as overlapping, and a box that overlaps
 * at the start is reported at distance 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <set>
#include <string>

#include "Engine/Physics/Physics.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

class BoxCastTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    // Puts a collider into the scene, centred on position; size is the full edge length, so the
    // default reaches 0.5 each way.
    BoxCollider* Box(std::string name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject* g = GameObject::Create(std::move(name));
        g->transform().SetPosition(position);
        BoxCollider* c = g->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    // A set drops the order of the hits, so tests about order look at the hits themselves. It also
    // drops duplicates, so a box found twice would not show here.
    static std::set<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::set<std::string> out;
        for (const auto& h : hits) out.insert(h.gameObject()->name());
        return out;
    }
    static std::set<std::string> Names(const std::vector<BoxCollider*>& found) {
        std::set<std::string> out;
        for (BoxCollider* c : found) out.insert(c->gameObject().name());
        return out;
    }
};

std::string CellName(int x, int z) { return "cell " + std::to_string(x) + "," + std::to_string(z); }

// The column check of a linked vehicle: a flat box 20 long along z, cast along
// (1, 1, 1) without a limit, must find the thin board cells of its own column
// (which it starts inside), and no others.
TEST_F(BoxCastTest, ZeroWidthCastFindsTheCellsOfItsColumn) {
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 8; ++z) Box(CellName(x, z), {float(x), 0, float(z)}, {1, 0.1f, 1});
    Box("vehicle", {2, 0.3f, 3}, {0.8f, 0.5f, 0.8f});

    // The slanted direction does not reach the neighbours. The cells are only 0.05 high above the
    // centre, and when the segment has risen that far it has moved just 0.05 sideways, to x =
    // 2.05, while the next column begins at 2.5.
    const auto hits = Physics::BoxCastAll({2, 0, 3}, {0, 0, 20}, {1, 1, 1});
    std::set<std::string> expected{"vehicle"};
    for (int z = 0; z < 8; ++z) expected.insert(CellName(2, z));
    EXPECT_EQ(Names(hits), expected);
    for (const auto& h : hits) {
        // The vehicle's underside is at 0.3 - 0.25 = 0.05, so the segment meets it after a short
        // way and not at distance 0.
        if (h.gameObject()->name() == "vehicle") continue;
        EXPECT_FLOAT_EQ(h.distance, 0.0f) << h.gameObject()->name();
        // For a box that overlaps at the start there is no contact point to compute, so the hit
        // gives the centre of the cast instead.
        EXPECT_EQ(h.point, Vector3(2, 0, 3));
    }
}

TEST_F(BoxCastTest, ZeroWidthCastReachesTwentyUnitsEachWay) {
    // The cells are one unit long, so the one at 25 begins at 24.5, well past the segment's end at
    // 20.
    for (int z = -25; z <= 25; z += 5) Box("z" + std::to_string(z), {0, 0, float(z)}, {1, 0.1f, 1});
    const auto hits = Physics::BoxCastAll({0, 0, 0}, {0, 0, 20}, {1, 1, 1});
    // The cells at +-20 hold the segment's ends; those at +-25 lie beyond them.
    EXPECT_EQ(Names(hits), (std::set<std::string>{"z-20", "z-15", "z-10", "z-5", "z0", "z5", "z10", "z15", "z20"}));
}

TEST_F(BoxCastTest, BoxesAheadAreFoundAtTheirContactDistanceNearestFirst) {
    Box("start", {0, 0, 0});
    Box("ahead", {5, 0, 0});
    Box("far ahead", {12, 0, 0});
    Box("behind", {-5, 0, 0});
    Box("above the path", {5, 3, 0});
    // The direction has length 2, yet distances and the limit are in world units. The gap to the
    // box at 5 is 5 - 0.5 - 0.5 = 4, and to the one at 12 it is 11.
    const auto hits = Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {2, 0, 0}, Quaternion::identity(), 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "start");
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].gameObject()->name(), "ahead");
    EXPECT_NEAR(hits[1].distance, 4.0f, 1e-3f);
    // The normal points back against the cast, and the contact lies on the near face, at 5 - 0.5 =
    // 4.5.
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 4.5f, 1e-3f);
    EXPECT_EQ(hits[2].gameObject()->name(), "far ahead");
    EXPECT_NEAR(hits[2].distance, 11.0f, 1e-3f);
    // A shorter cast stops before the far box.
    EXPECT_EQ(Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::identity(), 10.9f).size(),
              2u);
}

struct SweepCase {
    const char* name;
    // The orientation is in degrees and turns the cast box, not the target or the direction.
    Vector3 center, halfExtents, direction, orientationEuler;
    float maxDistance;
    float expected;  // negative: no hit
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class BoxSweep : public BoxCastTest, public ::testing::WithParamInterface<SweepCase> {};

// Against a unit box at (0, 0, 10).
TEST_P(BoxSweep, ContactDistance) {
    const SweepCase& c = GetParam();
    // The near face is at z = 9.5, the number the expected distances are built from.
    Box("target", {0, 0, 10});
    const auto hits = Physics::BoxCastAll(c.center, c.halfExtents, c.direction, Quaternion::Euler(c.orientationEuler),
                                          c.maxDistance);
    if (c.expected < 0) {
        // GoogleTest evaluates the message only when the check fails, so hits[0] is not read from
        // an empty list.
        EXPECT_TRUE(hits.empty()) << hits[0].distance;
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, c.expected, 1e-3f);
}

const float kInf = Physics::kInfinity;
// The corner case: a unit box turned by 45 degrees reaches sqrt(0.5), about 0.707, ahead of its
// centre, so it touches after 9.5 - 0.707 = 8.793. In the diagonal case the point covers 9.5 along
// both x and z, hence the factor sqrt(2). The flat box at x = 2 spans 0 to 4 and catches the
// target's side, but turned by 90 degrees it lies along z and passes beside it. TooShort would
// need 9.0 and has 8.9. Without a direction the cast is a plain overlap test at the start.
INSTANTIATE_TEST_SUITE_P(
    Physics, BoxSweep,
    ::testing::Values(SweepCase{"Point", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {}, kInf, 9.5f},
                      SweepCase{"PointPassingBeside", {0.6f, 0, 0}, {0, 0, 0}, {0, 0, 1}, {}, kInf, -1},
                      SweepCase{"WideFlatBoxCatchesItFromAside", {2, 0, 0}, {2, 0, 0}, {0, 0, 1}, {}, kInf, 9.5f},
                      SweepCase{"TurnedFlatBoxNoLongerReaches", {2, 0, 0}, {2, 0, 0}, {0, 0, 1}, {0, 90, 0}, kInf, -1},
                      SweepCase{"TurnedBoxLeadsWithItsCorner", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, {0, 45, 0},
                                kInf, 9.5f - std::sqrt(0.5f)},
                      SweepCase{"Diagonal", {-10, 0, 0}, {0, 0, 0}, {1, 0, 1}, {}, kInf, std::sqrt(2.0f) * 9.5f},
                      SweepCase{"SegmentOverlappingAtStart", {0, 0, 0}, {0, 0, 20}, {0, 1, 0}, {}, kInf, 0},
                      SweepCase{"TooShort", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, {}, 8.9f, -1},
                      SweepCase{"NoDirectionStillOverlaps", {0, 0, 9}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, {}, kInf, 0},
                      SweepCase{"NoDirectionApart", {0, 0, 5}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, {}, kInf, -1},
                      SweepCase{"MovingAway", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, -1}, {}, kInf, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxCastTest, OverlapBoxFindsWhatTouchesIt) {
    Box("a", {0, 0, 0});
    Box("b", {1, 0, 0});  // touching a's face at x = 0.5
    Box("c", {3, 0, 0});
    BoxCollider* trigger = Box("t", {0, 0, 0});
    // The trigger lies exactly where a does, so only the flag can decide whether it is found: it
    // is left out by default and included with Collide.
    trigger->isTrigger = true;
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f})), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::identity(), QueryTriggers::Collide)),
              (std::set<std::string>{"a", "b", "t"}));
    // Turned 45 degrees, the probe's corner reaches past x = 2.5.
    EXPECT_EQ(Names(Physics::OverlapBox({1.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0))),
              (std::set<std::string>{"b", "c"}));
    // Unturned, the probe spans 1.4 to 2.4 and stops short of c at 2.5; turned, it reached 1.9 +
    // 0.707 = 2.607.
    EXPECT_EQ(Names(Physics::OverlapBox({1.9f, 0, 0}, {0.5f, 0.5f, 0.5f})), (std::set<std::string>{"b"}));
}

}  // namespace
