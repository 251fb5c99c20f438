#include <gtest/gtest.h>

#include <random>

#include "Engine/Physics/OrientedBox.h"

using namespace Engine;

namespace {

// The standing-still overlap test and the moving one are written separately
// (one in the first box's frame, one over explicit axes); on many random
// pairs they must agree, and the moving one must stop exactly at first touch.
struct RandomBoxes {
    std::mt19937 rng{12345};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    OrientedBox Next() {
        const Vector3 euler{Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)};
        // Some boxes flat or a segment, as the column check uses.
        Vector3 half{Uniform(0.1f, 2), Uniform(0.1f, 2), Uniform(0.1f, 2)};
        const int flat = static_cast<int>(Uniform(0, 6));
        if (flat < 3) half[flat] = 0;
        return OrientedBox::Make({Uniform(-3, 3), Uniform(-3, 3), Uniform(-3, 3)}, half, Quaternion::Euler(euler));
    }
};

TEST(OrientedBox, StandingOverlapAgreesWithAMoveOfLengthZero) {
    RandomBoxes r;
    int overlapping = 0;
    for (int i = 0; i < 4000; ++i) {
        const OrientedBox a = r.Next(), b = r.Next();
        const bool still = a.Overlaps(b);
        ASSERT_EQ(still, a.Sweep({0, 0, 0}, 0, b).has_value()) << "pair " << i;
        ASSERT_EQ(still, b.Overlaps(a)) << "pair " << i;
        overlapping += still;
    }
    // Both outcomes must have come up often for the comparison to mean anything.
    EXPECT_GT(overlapping, 400);
    EXPECT_LT(overlapping, 3600);
}

TEST(OrientedBox, SweepStopsAtFirstTouch) {
    RandomBoxes r;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        OrientedBox a = r.Next();
        const OrientedBox b = r.Next();
        a.center = a.center + Vector3{8, 0, 0};
        const Vector3 dir = Vector3{-1, r.Uniform(-0.3f, 0.3f), r.Uniform(-0.3f, 0.3f)}.Normalized();
        const auto contact = a.Sweep(dir, 30, b);
        OrientedBox moved = a;
        if (!contact) {
            // Never touches: no step along the way overlaps either.
            for (float t = 0; t <= 30; t += 0.05f) {
                moved.center = a.center + dir * t;
                ASSERT_FALSE(moved.Overlaps(b)) << "pair " << i << " at " << t;
            }
            continue;
        }
        ++hits;
        moved.center = a.center + dir * (contact->distance + 1e-3f);
        ASSERT_TRUE(moved.Overlaps(b)) << "pair " << i;
        if (contact->distance > 0.01f) {
            moved.center = a.center + dir * (contact->distance - 0.01f);
            ASSERT_FALSE(moved.Overlaps(b)) << "pair " << i;
        }
        EXPECT_LT(Vector3::Dot(contact->normal, dir), 1e-4f) << "the surface faces the mover";
    }
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 1800);
}

TEST(OrientedBox, RayEntryMatchesTheSweepOfAPoint) {
    RandomBoxes r;
    for (int i = 0; i < 2000; ++i) {
        const OrientedBox b = r.Next();
        const Vector3 origin{r.Uniform(-8, 8), r.Uniform(-8, 8), -10};
        const Vector3 dir = (Vector3{r.Uniform(-3, 3), r.Uniform(-3, 3), 0} - origin).Normalized();
        const auto ray = b.Raycast(origin, dir, 100, 0);
        const auto sweep = OrientedBox::Make(origin, {0, 0, 0}, Quaternion::identity()).Sweep(dir, 100, b);
        ASSERT_EQ(ray.has_value(), sweep.has_value()) << "ray " << i;
        if (ray) EXPECT_NEAR(ray->distance, sweep->distance, 1e-3f) << "ray " << i;
    }
}

}  // namespace
