#pragma once
// Voices through SDL_mixer: short clips are decoded once and played on mixer
// channels; streamed clips (music) play through SDL_mixer's one music stream,
// so a new streamed voice ends the previous one.
#include <map>
#include <string>

#include "Engine/Audio/AudioBackend.h"

namespace Engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Null with `error` set when the audio device cannot be opened.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

private:
    SdlAudioBackend() = default;
    struct Voice {
        int channel;  // -1: the music stream
        double start;
    };
    static constexpr int kChannels = 48;

    std::map<VoiceId, Voice> voices_;
    VoiceId channelOwner_[kChannels] = {};
    VoiceId musicOwner_ = 0;
    VoiceId next_ = 1;
};

}  // namespace Engine
