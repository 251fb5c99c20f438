#pragma once
// A stored mix: a volume for some of the mixer's groups. Moving to a snapshot
// blends every group from where it is to the snapshot's value over a time.
#include <map>
#include <string>

namespace Engine {

class AudioMixer;

class AudioMixerSnapshot {
public:
    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    // Group name to volume in decibels; groups left out go back to their own volume.
    const std::map<std::string, float>& volumes() const { return volumes_; }
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
    AudioMixer* mixer_;
    std::string name_;
    std::map<std::string, float> volumes_;
};

}  // namespace Engine
