/*
 * Plays clips through SDL_mixer and hands out ids that stand for voices. Start loads a clip's
 * sound on first use, puts it on a mixer channel or on the single music stream, and records the id
 * in voices_, where the other calls look it up. channelOwner_ and musicOwner_ tie each output back
 * to an id. A sound that runs out by itself leaves its entry behind until Stop or a new voice on
 * that output removes it.
 */
#include "Engine/Audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// NaN fails the test and counts as silence, as do zero and negative gains. Larger gains are capped
// at 1: 0.5 gives 64 of 128, 2.0 gives 128.
int MixVolume(float gain) {
    if (!(gain > 0)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

// What a clip keeps for this backend.
struct SdlClipData {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool failed = false;
    ~SdlClipData() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
};

// The result is kept in the clip, failures included, so a bad file is tried and warned about once
// rather than at every Start. The clip's backendData owns what the returned pointer refers to.
SdlClipData* Prepare(AudioClip& clip) {
    auto data = std::static_pointer_cast<SdlClipData>(clip.backendData);
    if (!data) {
        data = std::make_shared<SdlClipData>();
        const std::string path = clip.file().string();
        if (clip.file().empty()) {
            data->failed = true;
        } else if (clip.streamed()) {
            data->music = Mix_LoadMUS(path.c_str());
        } else {
            data->chunk = Mix_LoadWAV(path.c_str());
        }
        if (!clip.file().empty() && !data->chunk && !data->music) {
            data->failed = true;
            Log::Warning("cannot play " + path + ": " + Mix_GetError());
        }
        clip.backendData = data;
    }
    return data->failed ? nullptr : data.get();
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // With all of these channels busy, a further short clip gets no voice and Start returns 0.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::VoiceId SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) {
    if (!clip) return 0;
    SdlClipData* data = Prepare(*clip);
    if (!data) return 0;
    VoiceId id = next_++;
    if (data->music) {
        // The stream carries one voice, so the previous owner's id is forgotten and reads as not
        // playing.
        if (musicOwner_) voices_.erase(musicOwner_);
        Mix_VolumeMusic(MixVolume(gain));
        if (Mix_PlayMusic(data->music, loop ? -1 : 0) != 0) return 0;
        musicOwner_ = id;
        voices_[id] = {-1, Async::Now()};
        return id;
    }
    int channel = Mix_PlayChannel(-1, data->chunk, loop ? -1 : 0);
    // The index must fit channelOwner_; a channel beyond it is halted and refused.
    if (channel < 0 || channel >= kChannels) {
        if (channel >= 0) Mix_HaltChannel(channel);
        return 0;
    }
    Mix_Volume(channel, MixVolume(gain));
    // The channel was free, so whoever had it before has ended.
    if (channelOwner_[channel]) voices_.erase(channelOwner_[channel]);
    channelOwner_[channel] = id;
    voices_[id] = {channel, Async::Now()};
    return id;
}

void SdlAudioBackend::SetGain(VoiceId id, float gain) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    if (it->second.channel < 0)
        Mix_VolumeMusic(MixVolume(gain));
    else
        Mix_Volume(it->second.channel, MixVolume(gain));
}

void SdlAudioBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    if (it->second.channel < 0) {
        Mix_HaltMusic();
        musicOwner_ = 0;
    } else {
        Mix_HaltChannel(it->second.channel);
        channelOwner_[it->second.channel] = 0;
    }
    voices_.erase(it);
}

bool SdlAudioBackend::IsPlaying(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return false;
    // The entry can outlast its sound, so the mixer is asked as well.
    if (it->second.channel < 0) return musicOwner_ == id && Mix_PlayingMusic();
    return channelOwner_[it->second.channel] == id && Mix_Playing(it->second.channel);
}

// Clock time since Start, not a place in the clip: five seconds into a two-second loop this reads
// 5, not 1.
double SdlAudioBackend::Position(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? 0.0 : Async::Now() - it->second.start;
}

}  // namespace Engine
