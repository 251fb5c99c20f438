/*
 * One lazily built System holds the backend, the clip and mixer caches and the sources that have
 * started a voice. Loads look in the caches first, and a failed load throws before anything is
 * stored, so the next call tries again. Sources enter the playing list through Track and leave it
 * in Update once they are gone or finished. A backend swap first stops those sources, since a
 * voice id has meaning only for the backend that issued it.
 */
#include "Engine/Audio/Audio.h"

#include <map>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Platform/Resources.h"

namespace Engine {

namespace {
struct System {
    std::unique_ptr<AudioBackend> backend;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers;
    std::vector<Ref<AudioSource>> playing;
};
System& Get() {
    static System s;
    // Backend() dereferences this without a check, so it is filled before anyone sees it.
    if (!s.backend) s.backend = std::make_unique<NullAudioBackend>();
    return s;
}
}  // namespace

AudioBackend& Audio::Backend() { return *Get().backend; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = Get();
    // Voices of the old backend are gone with it.
    for (auto& src : s.playing)
        if (src) src->Stop();
    s.playing.clear();
    // The stops above must reach the backend still installed, so the swap comes after them. Null
    // selects the null backend.
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // What one backend kept on a clip is of no use to the next, which starts from empty.
    for (auto& [path, clip] : s.clips) clip->backendData.reset();
}

NullAudioBackend& Audio::UseNullBackend() {
    auto b = std::make_unique<NullAudioBackend>();
    // Taken before the move; the object keeps its address, so the reference holds until the next
    // SetBackend.
    NullAudioBackend& ref = *b;
    SetBackend(std::move(b));
    return ref;
}

bool Audio::UseSdlBackend(std::string& error) {
    auto b = SdlAudioBackend::Open(error);
    if (!b) return false;
    SetBackend(std::move(b));
    return true;
}

std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view resourcePath) {
    auto& s = Get();
    if (auto it = s.clips.find(resourcePath); it != s.clips.end()) return it->second;
    auto file = Resources::Find(resourcePath, {".ogg", ".wav"});
    if (!file) throw ResourceError(Resources::Path(resourcePath, ".ogg").string() + ": sound file not found");
    auto clip = AudioClip::Load(*file);
    clip->SetStreamed(resourcePath.starts_with("Music/"));
    s.clips.emplace(std::string(resourcePath), clip);
    return clip;
}

std::shared_ptr<AudioMixer> Audio::LoadMixer(std::string_view resourcePath) {
    auto& s = Get();
    if (auto it = s.mixers.find(resourcePath); it != s.mixers.end()) return it->second;
    auto doc = Resources::LoadJson(resourcePath);
    std::string name(resourcePath);
    // "Audio/Master Mixer" gives the name "Master Mixer".
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    auto mixer = AudioMixer::FromJson(doc, Resources::Path(resourcePath, ".json").string(), name);
    s.mixers.emplace(std::string(resourcePath), mixer);
    return mixer;
}

std::shared_ptr<AudioMixerGroup> Audio::LoadGroup(std::string_view reference) {
    std::string_view mixerPath = kDefaultMixer;
    std::string_view group = reference;
    if (auto colon = reference.rfind(':'); colon != std::string_view::npos) {
        mixerPath = reference.substr(0, colon);
        group = reference.substr(colon + 1);
    }
    auto mixer = LoadMixer(mixerPath);
    auto g = mixer->FindGroup(group);
    if (!g)
        throw ResourceError(Resources::Path(mixerPath, ".json").string() + ": groups: expected a group named \"" +
                            std::string(group) + "\"");
    return g;
}

void Audio::Track(AudioSource* source) { Get().playing.emplace_back(source); }

void Audio::Update() {
    auto& list = Get().playing;
    std::erase_if(list, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
    for (auto& s : list) s->RefreshGain();
}

void Audio::Reset() {
    // Goes first, while the cache still lists the clips whose backend data must be dropped: clips
    // held elsewhere outlive the clear below.
    SetBackend(nullptr);
    Get().clips.clear();
    Get().mixers.clear();
}

}  // namespace Engine
