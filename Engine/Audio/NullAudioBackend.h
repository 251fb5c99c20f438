#pragma once
// Plays in silence and remembers its voices: the clip, when it started,
// when it ended or was stopped, and its gain when last set. Time is the
// asynchronous clock, like every wait on a sound's end. A long headless run
// starts voices for ever, so voices that have gone quiet are forgotten once
// there are kKeptVoices of them; a voice still sounding is always kept.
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
        VoiceId id = 0;
        // When it stops sounding (stopped, or the clip ran out); -1 while a loop plays.
        double End() const;
    };

    const char* name() const override { return "null"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    static constexpr size_t kKeptVoices = 1024;

    // The voices remembered, in the order they started; ids count from 1.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    size_t PlayingCount() const;

private:
    void ForgetQuietVoices();

    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace Engine
