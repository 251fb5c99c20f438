/*
 * Checks AnimationCurve: evaluation inside and outside its keys, sorting of keys, and reading from
 * and writing to JSON. A key is time, value, incoming tangent and outgoing tangent, in that order,
 * both in code and in JSON. Expected values are worked out by hand from the cubic Hermite formula,
 * and malformed JSON must raise a ParseError that names the exact spot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Tween/AnimationCurve.h"

using namespace Engine;

namespace {

TEST(AnimationCurveTest, HelpersAndClampingOutsideTheKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float x, expected;
    };
    // Linear and EaseInOut take start time, start value, end time, end value. The falling line at
    // 2.5 is three quarters of the way from 1 to 3, so 10 - 7.5 = 2.5. The scaled ease is at a
    // quarter, where smoothstep gives 0.15625, so 1 + 2 * 0.15625 = 1.3125.
    const Case cases[] = {
        {"linear inside", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear before", AnimationCurve::Linear(0, 0, 2, 4), -3.0f, 0.0f},
        {"linear after", AnimationCurve::Linear(0, 0, 2, 4), 9.0f, 4.0f},
        {"linear falling", AnimationCurve::Linear(1, 10, 3, 0), 2.5f, 2.5f},
        // Flat ends: smoothstep, 3s^2 - 2s^3.
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 3 * 0.0625f - 2 * 0.015625f},
        {"ease in-out scaled", AnimationCurve::EaseInOut(2, 1, 4, 3), 2.5f, 1 + 2 * (3 * 0.0625f - 2 * 0.015625f)},
        {"constant", AnimationCurve::Constant(0, 1, 0.7f), 0.3f, 0.7f},
        {"empty curve", AnimationCurve(), 0.5f, 0.0f},
        {"single key", AnimationCurve({{0.5f, 2, 5, 5}}), 0.1f, 2.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.x), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, HermiteSegmentsUseBothTangentsAndKeysAreSorted) {
    // Keys given out of order; one segment 0..2 from 0 to 1 with tangents 3 and -1.
    AnimationCurve c({{2, 1, -1, 0}, {0, 0, 0, 3}});
    ASSERT_EQ(c.keys().front().time, 0.0f);
    // At s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125; dt = 2.
    const float expected = 0.5f * 0 + 0.125f * 2 * 3 + 0.5f * 1 + -0.125f * 2 * -1;
    // The terms add up to 0 + 0.75 + 0.5 + 0.25 = 1.5. Tangents are slopes per unit of time, hence
    // the factor dt.
    EXPECT_NEAR(c.Evaluate(1.0f), expected, 1e-5f);
    // Passes through its keys.
    EXPECT_NEAR(c.Evaluate(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(2.0f), 1.0f, 1e-6f);
    // A third key in the middle splits the curve; each segment reaches its key.
    c.AddKey({1, 5, 0, 0});
    EXPECT_NEAR(c.Evaluate(1.0f), 5.0f, 1e-6f);
    // Just short of the key the curve must already be close to 5, which rules out a jump at the
    // joint.
    EXPECT_NEAR(c.Evaluate(0.999f), 5.0f, 0.02f);
    // An overshooting curve leaves the keys' range between them.
    AnimationCurve over({{0, 0, 4, 4}, {1, 1, 4, 4}});
    // The straight line would give 0.25 here; the steep tangents lift the curve to 0.53125.
    EXPECT_GT(over.Evaluate(0.25f), 0.25f + 0.2f);
    // An infinite tangent makes a step.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0, 0, 0, inf}, {1, 1, 0, 0}});
    // The value of the left key holds right up to the next key, which then takes over at its own
    // time.
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurveTest, ReadsJsonAndRoundTrips) {
    auto j = nlohmann::json::parse(R"({"keys": [[0, 0, 0, 2], [1, 1.2, 0, 0]]})");
    AnimationCurve c = AnimationCurve::FromJson(j);
    ASSERT_EQ(c.keys().size(), 2u);
    EXPECT_FLOAT_EQ(c.keys()[1].value, 1.2f);
    EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 2.0f);
    AnimationCurve again = AnimationCurve::FromJson(c.ToJson());
    // The first and last samples lie outside the keys, so holding at the ends is compared too.
    for (float x : {-1.0f, 0.1f, 0.5f, 0.9f, 2.0f}) EXPECT_FLOAT_EQ(again.Evaluate(x), c.Evaluate(x));
}

TEST(AnimationCurveTest, BadJsonNamesThePathOfTheFault) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"([1, 2])", "juice.curve: expected an object with \"keys\""},
        {R"({})", "juice.curve.keys: missing"},
        {R"({"keys": 3})", "juice.curve.keys: expected an array of [time, value, inTangent, outTangent]"},
        {R"({"keys": [[0, 0, 0, 0], [1, 1, 0]]})", "juice.curve.keys[1]: expected [time, value, inTangent, outTangent]"},
        {R"({"keys": [[0, 0, 0, 0], [1, "x", 0, 0]]})", "juice.curve.keys[1][1]: expected a number"},
        {R"({"keys": [{"time": 0}]})", "juice.curve.keys[0]: expected [time, value, inTangent, outTangent]"},
    };
    // The path given to FromJson starts each message. A key of the wrong shape adds its index, and
    // a bad element inside a key adds a second one.
    for (const auto& c : cases) {
        try {
            AnimationCurve::FromJson(nlohmann::json::parse(c.json), "juice.curve");
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AnimationCurve::ParseError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
