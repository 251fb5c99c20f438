/*
 * Plays a shuffled list of tracks through one coroutine and builds the player from JSON. Awake
 * fixes the order and starts the loop, which lets PlayTrack start a source with its volume fades
 * and then waits on the token for the track's length. The token source is the shared control
 * point: PlayNext and OnDestroy act by cancelling it, and the loop decides on waking whether to go
 * on. FromAsset checks the data up front, so the loop can rely on clips being present and long
 * enough for their fades.
 */
#include "Game/Scripts/Core/Sound/MusicPlayer.h"

#include <stdexcept>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Common/Extensions/IEnumerableExtensions.h"

void MusicPlayer::Awake() {
    Instance = this;
    // Silences sources that may already be playing, so that only the loop's current track is
    // heard.
    for (auto& s : _audioSources)
        if (s) s->Stop();
    _orderedSource = IEnumerableExtensions::Shuffle(_audioSources);
    _currentIndex = 0;
    // No tracks: nothing to play, and nothing to complain about.
    if (_orderedSource.empty()) return;
    Loop(Engine::Ref<MusicPlayer>(this));
}

void MusicPlayer::OnDestroy() {
    // Disabling comes before the cancel, so a loop woken by it finds the player disabled and ends
    // instead of moving on to the pause.
    SetEnabled(false);
    if (_tokenSource) _tokenSource->Cancel();
}

void MusicPlayer::PlayNext() {
    if (_tokenSource && !_tokenSource->IsCancellationRequested()) _tokenSource->Cancel();
}

// A cancelled source stays cancelled, so reusing it would end the next wait at once.
void MusicPlayer::RenewToken() {
    _tokenSource = std::make_shared<Engine::CancellationTokenSource>();
    _currentToken = _tokenSource->Token();
}

// Every resume looks at the player through a weak reference: a destroyed
// player reads as disabled, and the loop ends as it would for a disabled one.
Engine::Task MusicPlayer::Loop(Engine::Ref<MusicPlayer> self) {
    for (;;) {
        if (!self || !self->enabled()) co_return;
        self->RenewToken();
        Engine::Wait track = self->PlayTrack(self->_currentToken);
        self->_currentPlayTask = track;
        // A cancelled track is only logged; the loop then takes the same path as after a full
        // play.
        if (co_await track == Engine::WaitResult::Cancelled) Engine::Log::Info(kTrackInterrupted);

        // The player may have been disabled or destroyed during the wait, so it is checked again
        // before its members are touched.
        if (!self || !self->enabled()) {
            Engine::Log::Info(kDisabled);
            co_return;
        }
        self->RenewToken();
        // An interrupted track is still sounding at this point, because cancelling ends the wait
        // and not the source.
        if (auto& done = self->_orderedSource[self->_currentIndex]) done->Stop();
        // The index moves on before the pause, so cutting the pause short starts the next track;
        // with three tracks it runs 0, 1, 2, 0.
        self->_currentIndex = (self->_currentIndex + 1) % static_cast<int>(self->_orderedSource.size());

        Engine::Wait pause = Engine::Delay(self->_delayBetweenPlaybacks, self->_currentToken);
        if (co_await pause == Engine::WaitResult::Cancelled) Engine::Log::Info(kPauseInterrupted);
    }
}

Engine::Wait MusicPlayer::PlayTrack(Engine::CancellationToken token) {
    Engine::AudioSource* source = _orderedSource[_currentIndex].Get();
    if (!source || !source->clip)
        throw std::runtime_error("music track " + std::to_string(_currentIndex) + " has no source or no clip");
    const float length = static_cast<float>(source->clip->length());
    const float fadeIn = _fadeInConfiguration.Duration;
    const float fadeOut = _fadeOutConfiguration.Duration;

    // After an interrupted track the old fades may still be running, and they must not go on
    // beside the new ones.
    if (_playbackSq.IsActive()) _playbackSq.Kill(false);
    Engine::Ref<Engine::AudioSource> ref(source);
    auto setVolume = [ref](float v) {
        if (ref) ref->SetVolume(v);
    };
    // Silent until the fade-in takes its first step.
    source->SetVolume(0);
    // With a 180 second clip and fades of 2 and 3 seconds, the volume holds for 175 seconds and
    // reaches 0 just as the clip ends. The max keeps the hold from going negative when the fades
    // are longer than the clip.
    _playbackSq = Engine::Sequence::Create();
    _playbackSq.SetTarget(static_cast<const Engine::Object*>(source))
        .Append(Engine::Tweens::Value(0, 1, fadeIn, setVolume).SetEase(_fadeInConfiguration.Ease))
        .AppendInterval(std::max(0.0f, length - fadeIn - fadeOut))
        .Append(Engine::Tweens::Value(1, 0, fadeOut, setVolume).SetEase(_fadeOutConfiguration.Ease));
    source->Play();
    return Engine::Delay(length, token);
}

Engine::Prefab MusicPlayer::FromAsset(std::string_view resourcePath) {
    auto doc = Engine::Resources::LoadJson(resourcePath);
    const std::string file = Engine::Resources::Path(resourcePath, ".json").string();
    Engine::JsonReader root(doc, file);
    root.ExpectObject();
    struct Track {
        std::shared_ptr<Engine::AudioClip> clip;
        std::shared_ptr<Engine::AudioMixerGroup> group;
    };
    std::vector<Track> tracks;
    Engine::JsonReader list = root["tracks"];
    for (size_t i = 0; i < list.Size(); ++i) {
        Engine::JsonReader t = list[i];
        Engine::JsonReader clipField = t["clip"], groupField = t["group"];
        std::string clipPath = clipField.String(), groupRef = groupField.String();
        Track track;
        try {
            track.clip = Engine::Audio::LoadClip(clipPath);
        } catch (const Engine::ResourceError& e) {
            throw Engine::ResourceError(file + ": " + clipField.where() + ": " + e.what());
        }
        try {
            track.group = Engine::Audio::LoadGroup(groupRef);
        } catch (const Engine::ResourceError& e) {
            throw Engine::ResourceError(file + ": " + groupField.where() + ": " + e.what());
        }
        // Each list entry adds exactly one track, so the index into tracks also finds the JSON
        // entry for the length check below.
        tracks.push_back(track);
    }
    float delay = root["delayBetweenPlaybacks"].Float();
    if (delay < 0) root["delayBetweenPlaybacks"].Fail("a pause of 0 seconds or more");
    SmoothingConfiguration fadeIn = SmoothingConfiguration::FromJson(root["fadeIn"]);
    SmoothingConfiguration fadeOut = SmoothingConfiguration::FromJson(root["fadeOut"]);
    // This check has to wait until both fades are read; with fades of 2 and 3 seconds, a clip
    // under 5 seconds is rejected.
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].clip->length() < fadeIn.Duration + fadeOut.Duration)
            list[i]["clip"].Fail("a clip at least as long as the two fades together");
    }
    // The build function runs later, so it captures copies of the parsed values and does not touch
    // the JSON again.
    return Engine::Prefab{"MusicPlayer", [tracks, delay, fadeIn, fadeOut](Engine::GameObject& root) {
                              auto* player = root.AddComponent<MusicPlayer>();
                              for (const auto& t : tracks) {
                                  // Each source sits on a child of the player's object, named
                                  // after its clip.
                                  auto* child = Engine::GameObject::Create(t.clip->name(), &root.transform());
                                  auto* source = child->AddComponent<Engine::AudioSource>();
                                  source->clip = t.clip;
                                  source->outputAudioMixerGroup = t.group;
                                  player->_audioSources.emplace_back(source);
                              }
                              player->_delayBetweenPlaybacks = delay;
                              player->_fadeInConfiguration = fadeIn;
                              player->_fadeOutConfiguration = fadeOut;
                          }};
}
