#pragma once
// The mixer: a tree of groups, snapshots with timed transitions between them,
// and exposed parameters that set a group's volume in decibels directly (a
// set parameter wins over every snapshot until it is cleared).
//
// Transitions run on the asynchronous clock (real time; the fixed step when
// headless), so the mix is a function of the time and needs no per-frame work.
//
// Authored as JSON:
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -4}],
//    "exposed": {"masterVolume": "Master"},
//    "snapshots": [{"name": "Default"}, {"name": "Menu", "volumes": {"Music": -14}}],
//    "startSnapshot": "Default"}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioMixerSnapshot.h"

namespace Engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Throws ResourceError naming `file` and the field at fault.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& doc, const std::string& file, std::string name);

    const std::string& name() const { return name_; }
    // Shared handles that keep the mixer alive; null when there is no such one.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name);
    std::shared_ptr<AudioMixerGroup> master();

    // Exposed parameters, in decibels. False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    bool ClearFloat(std::string_view parameter);

    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
    // The snapshot last moved to (the start snapshot at first).
    const AudioMixerSnapshot* targetSnapshot() const { return target_; }
    // 0 at the start of the last transition, 1 once it has finished.
    float transitionProgress() const;

    // The group's own volume now, and its gain with every group above it.
    float VolumeDb(const AudioMixerGroup& group) const;
    float Gain(const AudioMixerGroup& group) const;

    static float DbToGain(float decibels);

private:
    AudioMixer() = default;
    float SnapshotValue(const AudioMixerSnapshot* s, const AudioMixerGroup& g) const;
    size_t IndexOf(const AudioMixerGroup& g) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::map<std::string, const AudioMixerGroup*, std::less<>> exposed_;
    std::map<const AudioMixerGroup*, float> overrides_;
    // The transition under way: every group's volume when it began, the target, timing.
    std::vector<float> from_;
    const AudioMixerSnapshot* target_ = nullptr;
    double transitionStart_ = 0;
    double transitionLength_ = 0;
};

}  // namespace Engine
