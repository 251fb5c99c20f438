#pragma once
// A sound as designers describe it: a few alternative clips, one picked at
// random per play, and the mixer group they all go through. Authored as JSON
// under the assets folder:
//   {"clips": ["Sounds/Tap1", "Sounds/Tap2"], "group": "SFX"}
// where "group" names a group of the master mixer (or "Mixer/Path:Group").
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"

class SoundProfile {
public:
    std::vector<std::shared_ptr<Engine::AudioClip>> _audioClips;
    std::shared_ptr<Engine::AudioMixerGroup> _audioMixerGroup;

    bool HasAudioClips() const { return !_audioClips.empty(); }
    // A clip drawn uniformly by the global random generator, and the group.
    std::pair<std::shared_ptr<Engine::AudioClip>, std::shared_ptr<Engine::AudioMixerGroup>> RandomPlaybackData() const;

    // The profile at a resource path, loaded once. Throws Engine::ResourceError
    // naming the file and the field at fault.
    static std::shared_ptr<SoundProfile> Load(std::string_view resourcePath);
    static void ForgetLoaded();
};
