#pragma once
// Where voices actually sound. The null backend plays nothing but keeps the
// same books (what plays, since when, until when), so a headless run sees
// the same sounds end at the same moments as a windowed one.
#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

class AudioBackend {
public:
    using VoiceId = uint64_t;  // 0: no voice
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual double Position(VoiceId voice) const = 0;
};

}  // namespace Engine
