/*
 * Keeps key frames sorted by time and blends the two that surround x. The constructor and AddKey
 * both finish with Sort, because Evaluate finds its segment by binary search. FromJson and ToJson
 * use the same order of four numbers per key.
 */
#include "Engine/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so they get a flat slope. With both tangents equal to the
    // slope between the points, the cubic in Evaluate reduces to a straight line.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.push_back(key);
    Sort();
}

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep the order they were added in; inside the curve the last
    // of them supplies the value from that time on.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float x) const {
    if (keys_.empty()) return 0;
    // Holding the end values here leaves a finite x strictly between the first and last key, so
    // both `it` and `it - 1` below point at real keys.
    if (x <= keys_.front().time) return keys_.front().value;
    if (x >= keys_.back().time) return keys_.back().value;
    // First key strictly after x; x lies in [k0.time, k1.time).
    auto it = std::upper_bound(keys_.begin(), keys_.end(), x, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // Must come before the blend, where an infinite tangent would turn the result into infinity or
    // NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (x - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt rescales them to s. Flat keys (0, 0) and (2, 1)
    // at x = 0.5 give s = 0.25 and a value of 0.15625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& j, std::string_view path) {
    const std::string base(path);
    if (!j.is_object()) throw ParseError(base + ": expected an object with \"keys\"");
    auto found = j.find("keys");
    if (found == j.end()) throw ParseError(base + ".keys: missing");
    if (!found->is_array()) throw ParseError(base + ".keys: expected an array of [time, value, inTangent, outTangent]");
    std::vector<Keyframe> keys;
    keys.reserve(found->size());
    for (size_t i = 0; i < found->size(); ++i) {
        const auto& k = (*found)[i];
        const std::string where = base + ".keys[" + std::to_string(i) + "]";
        if (!k.is_array() || k.size() != 4)
            throw ParseError(where + ": expected [time, value, inTangent, outTangent]");
        float f[4];
        for (size_t c = 0; c < 4; ++c) {
            if (!k[c].is_number()) throw ParseError(where + "[" + std::to_string(c) + "]: expected a number");
            f[c] = k[c].get<float>();
        }
        keys.push_back({f[0], f[1], f[2], f[3]});
    }
    // The rows may come in any time order, since the constructor sorts them. An empty array is
    // accepted and gives a curve that evaluates to 0.
    return AnimationCurve(std::move(keys));
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& k : keys_) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"keys", keys}};
}

}  // namespace Engine
