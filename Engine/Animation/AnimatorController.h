#pragma once
// The data of a state machine: named states each playing a clip, the
// parameters (triggers and bools) and the transitions between states. All
// states sit on the one base layer, "Base Layer".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

struct AnimatorParameter {
    enum class Kind { Trigger, Bool };
    std::string name;
    Kind kind = Kind::Trigger;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { Trigger, IfTrue, IfFalse };
    Mode mode = Mode::Trigger;
    std::string parameter;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Also wait until the current state has played this share of its clip.
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

struct AnimatorController {
    static constexpr std::string_view kBaseLayer = "Base Layer";

    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    // A state by its name, or by "Base Layer." and its name.
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;

    // {"default": NAME, "parameters": [{"name", "kind": "trigger" | "bool", "default"}],
    //  "states": [{"name", "speed", "clip": {...AnimationClip...}}],
    //  "transitions": [{"from", "to", "when": [{"trigger": N} | {"bool": N, "is": B}],
    //                   "exitTime"}]}.
    // Throws std::runtime_error naming the JSON path that is wrong.
    static AnimatorController FromJson(const nlohmann::json& j, const std::string& path = "$");
};

}  // namespace Engine
