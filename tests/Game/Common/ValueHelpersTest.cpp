/*
 * Checks the ground-plane conversions between Vector3 and Vector2Int, and the random draws of
 * IntRange and FloatRange. The conversions are compared with fixed tables. The draws share one
 * seeded generator, so their results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Time/Random.h"
#include "Game/Scripts/Common/Extensions/Vector2IntExtensions.h"
#include "Game/Scripts/Common/Extensions/Vector3Extensions.h"
#include "Game/Scripts/Common/FloatRange.h"
#include "Game/Scripts/Common/IntRange.h"

using namespace Engine;

namespace {

TEST(ValueHelpersTest, GridAndGroundConversions) {
    struct Case {
        Vector3 in;
        Vector2Int grid;
    };
    // Fractions are cut towards zero, so -0.5 gives 0 and -1.5 gives -1, where rounding down would
    // give -2. Values beyond int stop at its ends: 2147483520 is the largest float below 2^31.
    const Case cases[] = {
        {{2.9f, 7, -0.5f}, {2, 0}},   {{-1.5f, 0, 3.99f}, {-1, 3}}, {{-0.99f, 1, 0.99f}, {0, 0}},
        {{-3, 0, -3}, {-3, -3}},      {{1e20f, 0, -1e20f}, {2147483520, -2147483647 - 1}},
    };
    for (const auto& c : cases) {
        const Vector2Int g = Vector3Extensions::XZToVector2(c.in);
        EXPECT_EQ(g, c.grid) << c.in.x << ", " << c.in.z;
    }
    EXPECT_EQ(Vector2IntExtensions::ToVector3XZ({3, -2}), (Vector3{3, 0, -2}));
    EXPECT_EQ(Vector3Extensions::Vector3XZ({1.5f, 9, -2}), (Vector3{1.5f, 0, -2}));
}

TEST(ValueHelpersTest, RangesDrawWithinTheirEnds) {
    Random::InitState(3);
    std::set<int> seen;
    IntRange r{0, 3};
    for (int i = 0; i < 300; ++i) seen.insert(r.Random());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "upper end excluded, every other value drawn";
    // Equal ends return that end, although the upper end is otherwise excluded.
    EXPECT_EQ((IntRange{5, 5}).Random(), 5);
    EXPECT_EQ((IntRange{-4, -3}).Random(), -4);
    EXPECT_EQ(IntRange{}.Random(), 0);

    EXPECT_EQ((FloatRange{1, 1}).Random(), 1.0f);
    FloatRange f{2, 4};
    float lo = 10, hi = -10;
    for (int i = 0; i < 300; ++i) {
        const float v = f.Random();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 2.0f);
    EXPECT_LE(hi, 4.0f);
    // The 300 draws must come within 0.1 of both ends, so a range stuck in the middle fails.
    EXPECT_LT(lo, 2.1f);
    EXPECT_GT(hi, 3.9f);
}

}  // namespace
