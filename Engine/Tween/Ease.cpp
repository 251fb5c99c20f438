/*
 * Computes eased progress with one switch over the ease families and converts eases to and from
 * their names. Most families are defined by their "in" curve alone: `mirror` turns it into the
 * "out" form and InOutOf joins both halves. Nothing is stored between calls.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>

#include "Engine/Math/Math.h"

namespace Engine {

namespace {

// Indexed by the enumerator's number, so the order must match the Ease enum exactly. A name left
// out would shift the later ones and leave a null pointer at the end.
constexpr const char* kNames[kEaseCount] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

float OutBounce(float t) {
    // Four parabolic hops, each a quarter of the height of the one before.
    constexpr float k = 7.5625f;
    // Sets the landing times: 1/2.75, 2/2.75 and 2.5/2.75, about 0.364, 0.727 and 0.909. Since k
    // is 2.75 squared, the first hop lands at exactly 1.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Measures t from the middle of the hop, its lowest point: 0.75 there, and 1 at both ends,
        // where the neighbouring hops meet it.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// In-out of any family: the in half squeezed into 0..0.5, the out half mirrored.
template <class In>
float InOutOf(In in, float t) {
    // With a quadratic `in`, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The halves meet at 0.5
    // as long as in(1) is 1.
    return t < 0.5f ? in(2 * t) * 0.5f : 1.0f - in(2 - 2 * t) * 0.5f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    t = Mathf::Clamp01(t);
    const float s = overshoot;
    // The inner lambda copies n, so it stays valid after inPow has returned and can be handed to
    // InOutOf.
    auto inPow = [](int n) { return [n](float x) { return Pow(x, n); }; };
    auto outPow = [](float x, int n) { return 1.0f - Pow(1.0f - x, n); };
    auto inSine = [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); };
    // The power alone would give about 0.001 at 0, so the start is returned as an exact 0.
    auto inExpo = [](float x) { return x <= 0 ? 0.0f : std::exp2(10 * x - 10); };
    // The max keeps rounding from passing a negative number to the square root.
    auto inCirc = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    // Dips below 0 first: x = 0.5 with the default overshoot gives about -0.088. At x = 1 the
    // terms leave 1 for any s.
    auto inBack = [s](float x) { return (s + 1) * x * x * x - s * x * x; };
    auto inElastic = [](float x) {
        // The sine formula gives about -0.0005 at x = 0, so both ends are returned exactly
        // instead.
        if (x <= 0) return 0.0f;
        if (x >= 1) return 1.0f;
        return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * (2 * kPi / 3));
    };
    auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    auto mirror = [](auto in, float x) { return 1.0f - in(1.0f - x); };

    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) * 0.5f;
        case Ease::InQuad: return Pow(t, 2);
        case Ease::OutQuad: return outPow(t, 2);
        case Ease::InOutQuad: return InOutOf(inPow(2), t);
        case Ease::InCubic: return Pow(t, 3);
        case Ease::OutCubic: return outPow(t, 3);
        case Ease::InOutCubic: return InOutOf(inPow(3), t);
        case Ease::InQuart: return Pow(t, 4);
        case Ease::OutQuart: return outPow(t, 4);
        case Ease::InOutQuart: return InOutOf(inPow(4), t);
        case Ease::InQuint: return Pow(t, 5);
        case Ease::OutQuint: return outPow(t, 5);
        case Ease::InOutQuint: return InOutOf(inPow(5), t);
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return mirror(inExpo, t);
        case Ease::InOutExpo: return InOutOf(inExpo, t);
        case Ease::InCirc: return inCirc(t);
        case Ease::OutCirc: return mirror(inCirc, t);
        case Ease::InOutCirc: return InOutOf(inCirc, t);
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return mirror(inElastic, t);
        case Ease::InOutElastic: {
            // A longer period than the one-sided forms, so the two halves join smoothly.
            if (t <= 0) return 0.0f;
            if (t >= 1) return 1.0f;
            const float c = 2 * kPi / 4.5f;
            // At t = 0.5 the sine is -1 and both branches give 0.5, so the curve has no jump
            // there.
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) * 0.5f
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c) * 0.5f + 1;
        }
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return mirror(inBack, t);
        case Ease::InOutBack: {
            // The pull-back of each half is stronger so the whole curve overshoots as much as one side.
            const float s2 = s * 1.525f;
            // Built separately because inBack has already captured the plain s; the default
            // overshoot makes s2 about 2.595.
            auto in = [s2](float x) { return (s2 + 1) * x * x * x - s2 * x * x; };
            return InOutOf(in, t);
        }
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutOf(inBounce, t);
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear, matching the
    // name EaseName gives it.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

}  // namespace Engine
