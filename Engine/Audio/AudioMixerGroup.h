#pragma once
// A bus of the mixer: sources routed into it are scaled by its volume and by
// that of every group above it.
#include <string>

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    const AudioMixerGroup* parent() const { return parent_; }

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
    AudioMixer* mixer_;
    std::string name_;
    const AudioMixerGroup* parent_ = nullptr;
    float baseVolumeDb_ = 0;  // when no snapshot names the group
};

}  // namespace Engine
