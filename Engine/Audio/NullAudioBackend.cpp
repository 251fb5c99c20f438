/*
 * Simulates playback by arithmetic on the asynchronous clock. A voice is a record of its start,
 * and its end is computed from clip length, looping and stop time whenever someone asks, so no
 * step has to advance it. Records of ended voices stay until a start finds the list at its limit;
 * until then their position can still be read.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"

namespace Engine {

double NullAudioBackend::Voice::End() const {
    // A stop wins over the length. A negative result means no end is known, as for a loop still
    // running.
    if (stoppedAt >= 0) return stoppedAt;
    if (loop) return -1;
    return start + (clip ? clip->length() : 0.0);
}

AudioBackend::VoiceId NullAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) {
    if (!clip) return 0;
    if (voices_.size() >= kKeptVoices) ForgetQuietVoices();
    voices_.push_back({clip, Async::Now(), -1, gain, loop, ++lastId_});
    return lastId_;
}

void NullAudioBackend::ForgetQuietVoices() {
    const double now = Async::Now();
    // Erasing keeps the order, which the binary search in Find relies on.
    std::erase_if(voices_, [now](const Voice& v) {
        double end = v.End();
        return end >= 0 && end <= now;
    });
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    // Ids grow with every start, so the list stays sorted by id.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                               [](const Voice& v, VoiceId wanted) { return v.id < wanted; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
}

void NullAudioBackend::SetGain(VoiceId id, float gain) {
    if (auto* v = const_cast<Voice*>(Find(id))) v->gain = gain;
}

void NullAudioBackend::Stop(VoiceId id) {
    // An ended voice keeps its natural end; a late stop would otherwise move it.
    if (!IsPlaying(id)) return;
    const_cast<Voice*>(Find(id))->stoppedAt = Async::Now();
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
    // A clip of 3 seconds started at 10 and read at 17 stays at 3; looped, the 7 seconds wrap to
    // 1.
    double t = (end >= 0 && end < now ? end : now) - v->start;
    if (v->loop && v->clip->length() > 0) t = std::fmod(t, v->clip->length());
    return t;
}

size_t NullAudioBackend::PlayingCount() const {
    size_t n = 0;
    for (const Voice& v : voices_) n += IsPlaying(v.id) ? 1 : 0;
    return n;
}

}  // namespace Engine
