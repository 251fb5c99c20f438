#include <gtest/gtest.h>

#include "Engine/Render/WorldBend.h"

using namespace Engine;

namespace {

WorldBend Bend(float curvature, float margin, Vector3 scale = {1, 1, 1}) {
    WorldBend b;
    b.on = true;
    b.origin = {0, 5, -4};
    b.referenceDirection = {0, 0, 1};
    b.curvature = curvature;
    b.flatMargin = margin;
    b.scale = scale;
    return b;
}

TEST(WorldBendTest, FlatInsideTheMarginAndGrowingBeyond) {
    WorldBend b = Bend(0.01f, 3);
    EXPECT_EQ(b.Drop({0, 0, -2}), 0.0f);   // 2 from the origin in the ground plane
    EXPECT_EQ(b.Drop({2, 0, -2}), 0.0f);   // about 2.8
    EXPECT_NEAR(b.Drop({0, 0, 6}), 0.01f * 49, 1e-5f);  // 10 away, 7 past the margin
    EXPECT_GT(b.Drop({0, 0, 16}), b.Drop({0, 0, 6}));
    EXPECT_EQ(b.Apply({1, 2, 6}).y, 2 - b.Drop({1, 2, 6}));
    // Height does not count, only the ground-plane distance.
    EXPECT_EQ(b.Drop({0, 10, 6}), b.Drop({0, 0, 6}));
}

TEST(WorldBendTest, ScaleWeighsTheAxesAndOffMeansFlat) {
    WorldBend b = Bend(0.01f, 0, {0, 0, 1});  // bend along the view only
    EXPECT_EQ(b.Drop({10, 0, -4}), 0.0f);
    EXPECT_NEAR(b.Drop({0, 0, 6}), 1.0f, 1e-5f);
    b.referenceDirection = {1, 0, 0};  // now "along" is world x
    EXPECT_NEAR(b.Drop({10, 0, -4}), 1.0f, 1e-5f);
    EXPECT_EQ(b.Drop({0, 0, 6}), 0.0f);
    b.on = false;
    EXPECT_EQ(b.Drop({10, 0, -4}), 0.0f);
}

}  // namespace
