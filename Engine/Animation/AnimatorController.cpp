/*
 * Builds a checked state machine from JSON and looks up its states and parameters by name.
 * FromJson reads parameters, states, the default and then transitions, because the default and the
 * transitions are checked against names gathered before them. A loaded controller therefore has no
 * transition to an unknown state and no condition on an undeclared parameter. The find methods
 * return pointers into this controller's own vectors, so adding entries can invalidate them and a
 * copy has different ones.
 */
#include "Engine/Animation/AnimatorController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationJson.h"

namespace Engine {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // The prefix comes off only when a name follows it: "Base Layer.Idle" looks up "Idle", while
    // "Base Layer." alone is compared as it stands.
    if (name.size() > kBaseLayer.size() + 1 && name.substr(0, kBaseLayer.size()) == kBaseLayer &&
        name[kBaseLayer.size()] == '.')
        name.remove_prefix(kBaseLayer.size() + 1);
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorController AnimatorController::FromJson(const nlohmann::json& j, const std::string& path) {
    using namespace AnimationJson;
    ExpectObject(j, path, {"default", "parameters", "states", "transitions"});
    AnimatorController c;
    // A null result means the list is absent and its section is skipped; a key holding something
    // else, JSON null included, throws.
    auto listAt = [&](const char* key) -> const nlohmann::json* {
        if (!j.contains(key)) return nullptr;
        if (!j.at(key).is_array()) throw std::runtime_error(path + "." + key + ": expected a list");
        return &j.at(key);
    };
    if (const auto* params = listAt("parameters")) {
        for (size_t i = 0; i < params->size(); ++i) {
            std::string p = path + ".parameters[" + std::to_string(i) + "]";
            const auto& pj = (*params)[i];
            ExpectObject(pj, p, {"name", "kind", "default"});
            AnimatorParameter param;
            param.name = String(pj, p, "name", "");
            if (param.name.empty()) throw std::runtime_error(p + ".name: expected the parameter's name");
            // There is no default kind: left out, it reads as an empty text and throws below.
            std::string kind = String(pj, p, "kind", "");
            if (kind == "trigger")
                param.kind = AnimatorParameter::Kind::Trigger;
            else if (kind == "bool")
                param.kind = AnimatorParameter::Kind::Bool;
            else
                throw std::runtime_error(p + ".kind: expected trigger or bool");
            // Accepted for triggers too, though Animator::SetController uses it for bools only.
            param.defaultBool = Bool(pj, p, "default", false);
            c.parameters.push_back(std::move(param));
        }
    }
    if (const auto* states = listAt("states")) {
        for (size_t i = 0; i < states->size(); ++i) {
            std::string p = path + ".states[" + std::to_string(i) + "]";
            const auto& sj = (*states)[i];
            ExpectObject(sj, p, {"name", "speed", "clip"});
            AnimatorState s;
            s.name = String(sj, p, "name", "");
            if (s.name.empty()) throw std::runtime_error(p + ".name: expected the state's name");
            // Tested before the state is added, so it cannot match itself. FindState drops the
            // layer prefix, so "Base Layer.Idle" also clashes with an existing "Idle".
            if (c.FindState(s.name)) throw std::runtime_error(p + ".name: expected a name no other state has");
            s.speed = Number(sj, p, "speed", 1.0f);
            // Without a clip the state keeps an empty one of length 0, which
            // Animator::normalizedTime reports as fully played.
            if (sj.contains("clip")) s.clip = AnimationClip::FromJson(sj.at("clip"), p + ".clip");
            if (s.clip.name.empty()) s.clip.name = s.name;
            c.states.push_back(std::move(s));
        }
    }
    // Falls back to the first state. With no states and no default given it stays empty, which the
    // next check lets through.
    c.defaultState = String(j, path, "default", c.states.empty() ? "" : c.states.front().name);
    if (!c.defaultState.empty() && !c.FindState(c.defaultState))
        throw std::runtime_error(path + ".default: expected the name of one of the states");
    if (const auto* transitions = listAt("transitions")) {
        for (size_t i = 0; i < transitions->size(); ++i) {
            std::string p = path + ".transitions[" + std::to_string(i) + "]";
            const auto& tj = (*transitions)[i];
            ExpectObject(tj, p, {"from", "to", "when", "exitTime"});
            AnimatorTransition t;
            t.from = String(tj, p, "from", "");
            t.to = String(tj, p, "to", "");
            if (!t.from.empty() && !c.FindState(t.from))
                throw std::runtime_error(p + ".from: expected the name of one of the states");
            // A missing "to" reads as empty and throws here, since no loaded state has an empty
            // name.
            if (!c.FindState(t.to)) throw std::runtime_error(p + ".to: expected the name of one of the states");
            if (tj.contains("exitTime")) {
                // Set by the field being there, so an exitTime of 0 counts as one and satisfies
                // the check for an unconditional transition.
                t.hasExitTime = true;
                t.exitTime = Number(tj, p, "exitTime", 1.0f);
            }
            if (tj.contains("when")) {
                const auto& when = tj.at("when");
                if (!when.is_array()) throw std::runtime_error(p + ".when: expected a list of conditions");
                for (size_t k = 0; k < when.size(); ++k) {
                    std::string wp = p + ".when[" + std::to_string(k) + "]";
                    const auto& wj = when[k];
                    ExpectObject(wj, wp, {"trigger", "bool", "is"});
                    AnimatorCondition cond;
                    // If both are given the trigger wins, and "bool" and "is" are not read.
                    if (wj.contains("trigger")) {
                        cond.mode = AnimatorCondition::Mode::Trigger;
                        cond.parameter = String(wj, wp, "trigger", "");
                    } else if (wj.contains("bool")) {
                        cond.parameter = String(wj, wp, "bool", "");
                        cond.mode = Bool(wj, wp, "is", true) ? AnimatorCondition::Mode::IfTrue
                                                             : AnimatorCondition::Mode::IfFalse;
                    } else {
                        throw std::runtime_error(wp + ": expected a trigger or a bool condition");
                    }
                    const AnimatorParameter* param = c.FindParameter(cond.parameter);
                    bool wantTrigger = cond.mode == AnimatorCondition::Mode::Trigger;
                    // The kinds must match because Animator keeps triggers and bools in separate
                    // maps: a bool condition on a trigger would find nothing in bools_ and read as
                    // false for good.
                    if (!param || (param->kind == AnimatorParameter::Kind::Trigger) != wantTrigger)
                        throw std::runtime_error(wp + ": expected the name of a " +
                                                 std::string(wantTrigger ? "trigger" : "bool") + " parameter");
                    t.conditions.push_back(std::move(cond));
                }
            }
            // Animator::ConditionsMet treats an empty list as met, so a transition with neither
            // would fire as soon as its from state advanced.
            if (t.conditions.empty() && !t.hasExitTime)
                throw std::runtime_error(p + ": expected a condition or an exitTime");
            c.transitions.push_back(std::move(t));
        }
    }
    return c;
}

}  // namespace Engine
