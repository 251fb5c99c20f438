/*
 * Builds sound profiles from JSON and keeps them in one shared map, so repeated loads of a path
 * hand out the same object. A profile enters the map only after its clips and group have loaded,
 * so a load that throws leaves no entry and the next call tries again.
 */
#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include <map>

#include "Engine/Audio/Audio.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Time/Random.h"

namespace {
// The transparent comparator lets Load look up a string_view without building a string first.
std::map<std::string, std::shared_ptr<SoundProfile>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<SoundProfile>, std::less<>> m;
    return m;
}

// Rethrows a failure to load something the profile names as a failure of
// the profile's own field, so the author sees where the name came from.
template <class F>
auto Named(const Engine::JsonReader& field, F&& load) {
    try {
        return load();
    } catch (const Engine::ResourceError& e) {
        throw Engine::ResourceError(field.file() + ": " + field.where() + ": " + e.what());
    }
}
}  // namespace

std::pair<std::shared_ptr<Engine::AudioClip>, std::shared_ptr<Engine::AudioMixerGroup>>
SoundProfile::RandomPlaybackData() const {
    int index = Engine::Random::Range(0, static_cast<int>(_audioClips.size()));
    // The index is used only when there are clips; an empty profile yields a null clip with the
    // group still set.
    return {_audioClips.empty() ? nullptr : _audioClips[index], _audioMixerGroup};
}

std::shared_ptr<SoundProfile> SoundProfile::Load(std::string_view resourcePath) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(resourcePath); it != loaded.end()) return it->second;
    auto doc = Engine::Resources::LoadJson(resourcePath);
    Engine::JsonReader root(doc, Engine::Resources::Path(resourcePath, ".json").string());
    root.ExpectObject();
    auto profile = std::make_shared<SoundProfile>();
    Engine::JsonReader clips = root["clips"];
    for (size_t i = 0; i < clips.Size(); ++i) {
        Engine::JsonReader c = clips[i];
        std::string path = c.String();
        profile->_audioClips.push_back(Named(c, [&] { return Engine::Audio::LoadClip(path); }));
    }
    Engine::JsonReader group = root["group"];
    std::string ref = group.String();
    profile->_audioMixerGroup = Named(group, [&] { return Engine::Audio::LoadGroup(ref); });
    loaded.emplace(std::string(resourcePath), profile);
    return profile;
}

// Drops only the map's references: holders keep their profile alive, while the next Load builds a
// separate object.
void SoundProfile::ForgetLoaded() { Loaded().clear(); }
