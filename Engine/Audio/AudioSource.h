#pragma once
// Plays one clip at a time through a mixer group. Its loudness is its own
// volume times the gain of its group and of every group above it; the mix is
// applied when it starts, when its volume changes, and once a frame
// (Audio::Update) so snapshot blends and the master volume reach it.
// Disabling or destroying the source stops it.
#include <memory>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float v);

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;
    // Volume with the mix applied.
    float EffectiveGain() const;
    AudioBackend::VoiceId voice() const { return voice_; }
    // Applies the current mix to the playing voice.
    void RefreshGain();

protected:
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1.0f;
    AudioBackend::VoiceId voice_ = 0;
};

}  // namespace Engine
