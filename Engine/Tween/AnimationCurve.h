#pragma once
// A designer curve: key frames with tangents, evaluated as cubic Hermite
// segments between neighbouring keys. Before the first key the curve holds
// the first key's value, after the last key the last key's value. An infinite
// tangent on either side of a segment makes it a step (the left key's value
// until the right key). Used as an ease (x = progress 0..1) and as a plain
// lookup table (x = step number, seconds, ...).
//
// Stored in settings as {"keys": [[time, value, inTangent, outTangent], ...]}.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    // Bad curve data; the message starts with the JSON path of the culprit.
    struct ParseError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through two points (constant slope, so evaluating past them still clamps).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and ends softly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Reads {"keys": [[t, v, in, out], ...]}; `path` names the value in messages
    // ("Settings.CoinsJuice.MoveToInitCurve.keys[2][1]: expected a number").
    static AnimationCurve FromJson(const nlohmann::json& j, std::string_view path = "curve");
    nlohmann::json ToJson() const;

    float Evaluate(float x) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
