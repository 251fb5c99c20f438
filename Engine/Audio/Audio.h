#pragma once
// The audio system: which backend plays, the clips and mixers loaded by
// resource path (each path loads once, so a clip is the same object for
// everyone who names it), and the once-a-frame refresh of every playing
// source's mix.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

namespace Engine {

class AudioSource;

class Audio {
public:
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The null backend (headless runs, tests). Returns it for inspection.
    static class NullAudioBackend& UseNullBackend();
    // The device through SDL_mixer; false with `error` set when it cannot open.
    static bool UseSdlBackend(std::string& error);

    // Sounds live under the assets folder as .ogg or .wav; those under
    // "Music/" are streamed. Throws ResourceError naming the file.
    static std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath);
    // A mixer asset (.json). Throws ResourceError naming the file and field.
    static std::shared_ptr<AudioMixer> LoadMixer(std::string_view resourcePath);
    // The mixer that group references without a mixer name belong to.
    static constexpr const char* kDefaultMixer = "Audio/Master Mixer";
    // A group by reference: "Audio/Master Mixer:Music", or just "Music" in
    // the default mixer. Throws ResourceError when there is no such group.
    static std::shared_ptr<AudioMixerGroup> LoadGroup(std::string_view reference);

    // Once a frame: applies the current mix to every playing source.
    static void Update();
    // Forgets loaded clips and mixers and goes back to the null backend.
    static void Reset();

private:
    friend class AudioSource;
    static void Track(AudioSource* source);
};

}  // namespace Engine
