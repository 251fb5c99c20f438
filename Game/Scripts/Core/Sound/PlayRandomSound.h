#pragma once
// Lets authored content (an animation event, a button) fire one of a few
// clips through the sound-effect manager.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Scene/Component.h"

class PlayRandomSound : public Engine::Component {
public:
    std::string _identifier;  // a label for authors only
    std::vector<std::shared_ptr<Engine::AudioClip>> _audioClips;
    std::shared_ptr<Engine::AudioMixerGroup> _audioMixerGroup;

    void PlayRandom();
};
