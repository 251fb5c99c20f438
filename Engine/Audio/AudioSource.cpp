/*
 * Holds at most one backend voice by its id. Play ends the old voice, starts the new one at the
 * current gain and hands the source to Audio for refreshing; Stop gives the id up. A clip that
 * ends by itself leaves the id in place, so isPlaying asks the backend as well.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"

namespace Engine {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    RefreshGain();
}

float AudioSource::EffectiveGain() const {
    float g = volume_;
    if (outputAudioMixerGroup) g *= outputAudioMixerGroup->audioMixer().Gain(*outputAudioMixerGroup);
    return g;
}

void AudioSource::RefreshGain() {
    if (voice_) Audio::Backend().SetGain(voice_, EffectiveGain());
}

void AudioSource::Play() {
    // Comes before the checks, so Play without a clip still silences the old sound.
    Stop();
    // A source on an inactive object or a disabled source stays silent.
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = Audio::Backend().Start(clip, EffectiveGain(), loop);
    if (voice_) Audio::Track(this);
}

void AudioSource::Stop() {
    if (!voice_) return;
    Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

double AudioSource::time() const { return voice_ ? Audio::Backend().Position(voice_) : 0.0; }

}  // namespace Engine
