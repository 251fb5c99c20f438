/*
 * Plays sound effects on host objects and keeps a count per clip to refuse plays beyond a cap. A
 * request from the board arrives as an event, is turned into a profile and then a random clip, and
 * passes CanPlay before an audio source is added; a detached task later gives the slot back and
 * removes the source. Mixer volume and snapshots are handled apart from the counts, so neither
 * affects which plays are refused. The authored values have to be loaded before caps, volume or
 * snapshots can take effect.
 */
#include "Game/Scripts/Core/Sound/AudioManager.h"

#include <array>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/Gameplay/BoardSounds.h"

namespace {

using Counts = std::map<std::shared_ptr<Engine::AudioClip>, int, std::owner_less<>>;

// The rest of a play, after the source has started: wait the clip's length
// in real time, then forget the play and remove the source.
Engine::Task FinishPlayback(std::shared_ptr<Counts> counts, std::shared_ptr<Engine::AudioClip> clip,
                            Engine::Ref<Engine::AudioSource> source) {
    // The wait goes by the clip's length and not by the source, so the slot is given back on time
    // even if the host was destroyed meanwhile.
    co_await Engine::Delay(clip->length());
    auto it = counts->find(clip);
    // The entry stays in the map at 0 and is not erased, which is how CanPlay tells a clip played
    // before from a new one.
    if (it != counts->end() && it->second > 0) --it->second;
    if (source) Engine::Destroy(source.Get());
}

// Loaded on first use; a profile that cannot be read is reported once and
// then stays silent instead of failing every tap.
std::shared_ptr<SoundProfile> BoardProfile(BoardSounds::Sound sound) {
    // These are function statics, so loaded profiles and failed attempts are shared by all
    // managers and last until the program ends.
    static std::array<std::shared_ptr<SoundProfile>, BoardSounds::kSoundCount> loaded;
    static std::array<bool, BoardSounds::kSoundCount> tried{};
    const size_t i = static_cast<size_t>(sound);
    if (!tried[i]) {
        // Marked before the load, so a load that throws counts as tried too; its slot stays null
        // and the caller skips the sound.
        tried[i] = true;
        try {
            loaded[i] = SoundProfile::Load(BoardSounds::ProfilePath(sound));
        } catch (const std::exception& e) {
            std::cerr << "commute: " << e.what() << "; that board sound stays silent\n";
        }
    }
    return loaded[i];
}

}  // namespace

void AudioManager::Awake() {
    Instance = this;
    BoardSounds::Requested.Subscribe(
        [this](BoardSounds::Sound sound, Engine::GameObject& host) {
            // When a newer manager has taken over Instance, the older one still gets the event but
            // ignores it, so a request is not played twice.
            if (Instance.Get() != this) return;
            if (auto profile = BoardProfile(sound)) Play(&host, profile);
        },
        this);
}

void AudioManager::Start() {
    PlayerPrefsManager::SoundEnabledChanged.Subscribe([this](bool on) { UpdateVolume(on); }, this);
    subscribed_ = true;
    // The event is raised only on writes, so the saved value has to be applied once by hand.
    UpdateVolume(PlayerPrefsManager::SoundEnabled());
}

void AudioManager::OnDestroy() {
    BoardSounds::Requested.UnsubscribeOwner(this);
    // The flag is set in Start, so a manager destroyed after Awake but before Start has no
    // subscription to remove here.
    if (subscribed_) PlayerPrefsManager::SoundEnabledChanged.UnsubscribeOwner(this);
}

void AudioManager::UpdateVolume(bool soundOn) {
    if (_masterMixer) _masterMixer->SetFloat(kMasterVolumeParameter, soundOn ? 0.0f : Engine::AudioMixer::kSilentDb);
}

// A true result has already taken a slot, so the caller must go on to play the clip. With a limit
// of 3 the count goes 1, 2, 3 and a fourth overlapping play is refused.
bool AudioManager::CanPlay(const std::shared_ptr<Engine::AudioClip>& clip) {
    auto& counts = *_currentlyPlaying;
    auto it = counts.find(clip);
    if (it == counts.end()) {
        counts.emplace(clip, 1);
        return true;
    }
    int limit = _defaultSoundsLimit;
    for (const auto& entry : _audioClipLimits) {
        // The first entry with the clip's name wins, and entries without a clip are passed over;
        // with no match the default limit holds.
        if (entry.AudioClip && entry.AudioClip->name() == clip->name()) {
            limit = entry.Limit;
            break;
        }
    }
    if (it->second >= limit) return false;
    ++it->second;
    return true;
}

int AudioManager::PlayingCount(const std::shared_ptr<Engine::AudioClip>& clip) const {
    auto it = _currentlyPlaying->find(clip);
    return it == _currentlyPlaying->end() ? 0 : it->second;
}

void AudioManager::Play(Engine::GameObject* host, const SoundProfile* profile) {
    if (!profile || !profile->HasAudioClips()) return;
    auto [clip, group] = profile->RandomPlaybackData();
    Play(host, clip, group);
}

void AudioManager::Play(Engine::GameObject* host, const std::shared_ptr<Engine::AudioClip>& clip,
                        const std::shared_ptr<Engine::AudioMixerGroup>& group) {
    // CanPlay has to come last: it counts the play, and a missing clip or host would otherwise use
    // up a slot that nothing gives back.
    if (!clip || !host || !CanPlay(clip)) return;
    auto* source = host->AddComponent<Engine::AudioSource>();
    source->clip = clip;
    source->outputAudioMixerGroup = group;
    source->Play();
    // The task gets the shared counts and a Ref to the source, not the manager itself, so it can
    // finish without it.
    if (!source->loop) FinishPlayback(_currentlyPlaying, clip, Engine::Ref<Engine::AudioSource>(source));
}

// Flags add up: Menu on top of Default gives 1 | 2 = 3. Resume clears Menu, leaving 1, and then
// goes on as a request for Default; when Menu is not in force it does nothing.
void AudioManager::SetState(AudioMixerSnapshotType type) {
    if (type == AudioMixerSnapshotType::Resume) {
        if (!HasFlag(_currentType, AudioMixerSnapshotType::Menu)) return;
        _currentType = _currentType & ~AudioMixerSnapshotType::Menu;
        type = AudioMixerSnapshotType::Default;
    }
    const SnapshotByType* entry = nullptr;
    for (const auto& s : _snapshots) {
        if (s.Type == type) {
            entry = &s;
            break;
        }
    }
    if (!entry)
        throw std::invalid_argument(std::string("AudioManager has no snapshot for ") + AudioMixerSnapshotTypeName(type));
    // An entry authored without a snapshot is accepted, but it adds no flag and starts no
    // transition.
    if (!entry->Snapshot) return;
    _currentType = _currentType | type;
    entry->Snapshot->TransitionTo(_snapshotTransitionDuration);
}

Engine::GameObject* AudioManager::PlayOnSeparateObject(const std::shared_ptr<Engine::AudioClip>& clip,
                                                       const std::shared_ptr<Engine::AudioMixerGroup>& group) {
    // Without a clip the object is still created, named just "_Player", and stays silent.
    auto* object = Engine::GameObject::Create((clip ? clip->name() : std::string()) + "_Player");
    Play(object, clip, group);
    return object;
}

void AudioManager::LoadAuthoredValues(std::string_view resourcePath) {
    auto doc = Engine::Resources::LoadJson(resourcePath);
    const std::string file = Engine::Resources::Path(resourcePath, ".json").string();
    Engine::JsonReader root(doc, file);
    root.ExpectObject();
    // Loader errors do not know which field named the asset, so they are thrown again with the
    // file and the field in front.
    auto rethrowAt = [&](const Engine::JsonReader& field, auto&& load) {
        try {
            return load();
        } catch (const Engine::ResourceError& e) {
            throw Engine::ResourceError(file + ": " + field.where() + ": " + e.what());
        }
    };
    Engine::JsonReader mixerField = root["masterMixer"];
    std::string mixerPath = mixerField.String();
    auto mixer = rethrowAt(mixerField, [&] { return Engine::Audio::LoadMixer(mixerPath); });
    // The lists are gathered in locals, so a bad clip or snapshot throws before any member has
    // changed. A list left out of the JSON ends up empty.
    std::vector<AudioClipLimit> limits;
    if (auto list = root.Optional("audioClipLimits")) {
        for (size_t i = 0; i < list->Size(); ++i) {
            Engine::JsonReader e = (*list)[i];
            Engine::JsonReader clipField = e["clip"];
            std::string clipPath = clipField.String();
            int limit = e["limit"].Int();
            limits.push_back({rethrowAt(clipField, [&] { return Engine::Audio::LoadClip(clipPath); }), limit});
        }
    }
    std::vector<SnapshotByType> snapshots;
    if (auto list = root.Optional("snapshots")) {
        for (size_t i = 0; i < list->Size(); ++i) {
            Engine::JsonReader e = (*list)[i];
            Engine::JsonReader typeField = e["type"];
            auto type = ParseAudioMixerSnapshotType(typeField.String());
            if (!type) typeField.Fail("one of None, Default, Menu, Resume");
            SnapshotByType entry{*type, nullptr};
            if (auto snap = e.Optional("snapshot")) {
                // Snapshots are looked up by name in the mixer loaded above, so the mixer has to
                // be read first.
                entry.Snapshot = mixer->FindSnapshot(snap->String());
                if (!entry.Snapshot) snap->Fail("the name of a snapshot of " + mixerPath);
            }
            snapshots.push_back(entry);
        }
    }
    _masterMixer = mixer;
    _audioClipLimits = std::move(limits);
    _snapshots = std::move(snapshots);
    _defaultSoundsLimit = root.Int("defaultSoundsLimit", 0);
    _snapshotTransitionDuration = root.Float("snapshotTransitionDuration", 0.5f);
}
