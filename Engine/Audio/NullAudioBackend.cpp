#include "Engine/Audio/NullAudioBackend.h"

#include <cmath>

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"

namespace Engine {

double NullAudioBackend::Voice::End() const {
    if (stoppedAt >= 0) return stoppedAt;
    if (loop) return -1;
    return start + (clip ? clip->length() : 0.0);
}

AudioBackend::VoiceId NullAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) {
    if (!clip) return 0;
    voices_.push_back({clip, Async::Now(), -1, gain, loop});
    return voices_.size();
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    return id >= 1 && id <= voices_.size() ? &voices_[id - 1] : nullptr;
}

void NullAudioBackend::SetGain(VoiceId id, float gain) {
    if (id >= 1 && id <= voices_.size()) voices_[id - 1].gain = gain;
}

void NullAudioBackend::Stop(VoiceId id) {
    if (!IsPlaying(id)) return;
    voices_[id - 1].stoppedAt = Async::Now();
}

bool NullAudioBackend::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return false;
    double end = v->End();
    return end < 0 || Async::Now() < end;
}

double NullAudioBackend::Position(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v || !v->clip) return 0;
    double end = v->End();
    double now = Async::Now();
    double t = (end >= 0 && end < now ? end : now) - v->start;
    if (v->loop && v->clip->length() > 0) t = std::fmod(t, v->clip->length());
    return t;
}

size_t NullAudioBackend::PlayingCount() const {
    size_t n = 0;
    for (size_t i = 0; i < voices_.size(); ++i) n += IsPlaying(i + 1) ? 1 : 0;
    return n;
}

}  // namespace Engine
