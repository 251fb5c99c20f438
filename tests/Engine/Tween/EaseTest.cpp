/*
 * Checks every ease against a table of known values, the effect of the overshoot parameter, and
 * the conversion between eases and their names. The table must hold as many rows as there are
 * eases, so adding an ease means adding a row with its values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Tween/Ease.h"

using namespace Engine;

namespace {

struct Checkpoints {
    Ease ease;
    // The outer two points lie on either side of the middle, so both halves of the in-out eases
    // are covered. At 0.5 all of those give 0.5, so that column alone could not tell them apart.
    float at25, at50, at80;
};

// Values of the textbook formulas at 0.25, 0.5 and 0.8 (back with overshoot 1.70158).
const Checkpoints kTable[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.8f},
    {Ease::InSine, 0.076120f, 0.292893f, 0.690983f},
    {Ease::OutSine, 0.382683f, 0.707107f, 0.951057f},
    {Ease::InOutSine, 0.146447f, 0.500000f, 0.904508f},
    {Ease::InQuad, 0.062500f, 0.250000f, 0.640000f},
    {Ease::OutQuad, 0.437500f, 0.750000f, 0.960000f},
    {Ease::InOutQuad, 0.125000f, 0.500000f, 0.920000f},
    {Ease::InCubic, 0.015625f, 0.125000f, 0.512000f},
    {Ease::OutCubic, 0.578125f, 0.875000f, 0.992000f},
    {Ease::InOutCubic, 0.062500f, 0.500000f, 0.968000f},
    {Ease::InQuart, 0.003906f, 0.062500f, 0.409600f},
    {Ease::OutQuart, 0.683594f, 0.937500f, 0.998400f},
    {Ease::InOutQuart, 0.031250f, 0.500000f, 0.987200f},
    {Ease::InQuint, 0.000977f, 0.031250f, 0.327680f},
    {Ease::OutQuint, 0.762695f, 0.968750f, 0.999680f},
    {Ease::InOutQuint, 0.015625f, 0.500000f, 0.994880f},
    {Ease::InExpo, 0.005524f, 0.031250f, 0.250000f},
    {Ease::OutExpo, 0.823223f, 0.968750f, 0.996094f},
    {Ease::InOutExpo, 0.015625f, 0.500000f, 0.992188f},
    {Ease::InCirc, 0.031754f, 0.133975f, 0.400000f},
    {Ease::OutCirc, 0.661438f, 0.866025f, 0.979796f},
    {Ease::InOutCirc, 0.066987f, 0.500000f, 0.958258f},
    {Ease::InElastic, -0.005524f, -0.015625f, -0.125000f},
    {Ease::OutElastic, 0.911612f, 1.015625f, 1.001953f},
    {Ease::InOutElastic, 0.011969f, 0.500000f, 1.003906f},
    {Ease::InBack, -0.064137f, -0.087698f, 0.294198f},
    {Ease::OutBack, 0.817410f, 1.087697f, 1.046451f},
    {Ease::InOutBack, -0.099682f, 0.500000f, 1.092556f},
    {Ease::InBounce, 0.027344f, 0.234375f, 0.697500f},
    {Ease::OutBounce, 0.472656f, 0.765625f, 0.940000f},
    {Ease::InOutBounce, 0.117188f, 0.500000f, 0.886250f},
};

TEST(EaseTest, EveryEaseMatchesItsFormulaAtCheckpointsAndEnds) {
    // Stops the test before the loop, since a short table would leave some ease unchecked.
    ASSERT_EQ(std::size(kTable), static_cast<size_t>(kEaseCount)) << "an ease is missing from the table";
    for (const auto& c : kTable) {
        // Adds the name of the ease to any failure below, which would otherwise not show which row
        // it came from.
        SCOPED_TRACE(EaseName(c.ease));
        // The tolerance leaves room for the table's rounding to six decimals. The ends are exactly
        // 0 and 1 and are held to a tighter one.
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at25, 2e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at50, 2e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.8f), c.at80, 2e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
        // Progress outside 0..1 holds at the ends.
        EXPECT_NEAR(EvaluateEase(c.ease, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.5f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, OvershootSetsHowFarBackPullsBack) {
    // InBack(t) = (s + 1) t^3 - s t^2; s = 0 is a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // This gives 0.375 - 0.5 = -0.125, below the start value.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 2.0f), 3 * 0.125f - 2 * 0.25f, 1e-6f);
    // OutBack is InBack mirrored, 1 - InBack(1 - t), so the same dip becomes an overshoot to
    // 1.125.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 2.0f), 1 - (3 * 0.125f - 2 * 0.25f), 1e-6f);
    // At 0.3 an overshoot of 3 gives 0.108 - 0.27 = -0.162, while 1 gives 0.054 - 0.09 = -0.036.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f), EvaluateEase(Ease::InBack, 0.3f, 1.0f));
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < kEaseCount; ++i) {
        // Relies on the eases being numbered from 0 to kEaseCount - 1 without gaps.
        const Ease e = static_cast<Ease>(i);
        auto back = ParseEase(EaseName(e));
        // Must stop here on failure, because the next line reads the value.
        ASSERT_TRUE(back.has_value()) << EaseName(e);
        EXPECT_EQ(*back, e);
    }
    EXPECT_STREQ(EaseName(Ease::InOutBounce), "InOutBounce");
    EXPECT_EQ(ParseEase("OutQuad"), Ease::OutQuad);
    // Only an exact name parses: wrong case, a trailing space, a part of a name or a near miss
    // gives no value.
    for (const char* bad : {"", "outquad", "OutQuad ", "Quad", "InOutBouncy"}) EXPECT_FALSE(ParseEase(bad)) << bad;
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
