#pragma once
// Plays in silence and remembers every voice: the clip, when it started,
// when it ended or was stopped, and its gain when last set. Time is the
// asynchronous clock, like every wait on a sound's end.
#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace Engine {

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double start = 0;
        double stoppedAt = -1;  // -1 while not stopped
        float gain = 0;
        bool loop = false;
        // When it stops sounding (stopped, or the clip ran out); -1 while a loop plays.
        double End() const;
    };

    const char* name() const override { return "null"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    // Every voice ever started, in order; the VoiceId is its index + 1.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    size_t PlayingCount() const;

private:
    std::vector<Voice> voices_;
};

}  // namespace Engine
