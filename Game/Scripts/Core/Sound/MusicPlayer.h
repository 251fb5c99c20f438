#pragma once
// The background music: the tracks in one random order drawn when the player
// is created, each faded in and out, with a pause between tracks, forever,
// until the player is disabled or destroyed. One asynchronous loop on the
// main thread alternates two real-time waits, the track and the pause; each
// wait gets a fresh cancellation source, so PlayNext ends only the wait under
// way: during a track it cuts the track and goes on to the pause, during the
// pause it starts the next track at once.
//
// The music has no switch of its own: its groups feed the master mixer whose
// "masterVolume" follows the sound switch.
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Sequence.h"
#include "Game/Scripts/Juice/SmoothingConfiguration.h"

class MusicPlayer : public Engine::Component {
public:
    static inline Engine::Ref<MusicPlayer> Instance;

    // The log lines of the loop, exactly.
    static constexpr const char* kTrackInterrupted = "Playback of current music is interrupted";
    static constexpr const char* kPauseInterrupted = "Transition between songs was interrupted";
    static constexpr const char* kDisabled = "Music Player is disabled";

    // Authored values; set before the object wakes (in a prefab's build).
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    float _delayBetweenPlaybacks = 0;
    SmoothingConfiguration _fadeInConfiguration;
    SmoothingConfiguration _fadeOutConfiguration;

    // A player built from a JSON asset, one child object with an audio source
    // per track:
    //   {"tracks": [{"clip": "Music/Morning", "group": "Music"}, ...],
    //    "delayBetweenPlaybacks": 2,
    //    "fadeIn": {"Duration": 2, "Ease": "OutSine"}, "fadeOut": {"Duration": 3, "Ease": "InSine"}}
    // Throws Engine::ResourceError naming the file and the field.
    static Engine::Prefab FromAsset(std::string_view resourcePath);

    void PlayNext();

    const std::vector<Engine::Ref<Engine::AudioSource>>& orderedSources() const { return _orderedSource; }
    int currentIndex() const { return _currentIndex; }
    const Engine::Sequence& playbackSequence() const { return _playbackSq; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task Loop(Engine::Ref<MusicPlayer> self);
    Engine::Wait PlayTrack(Engine::CancellationToken token);
    void RenewToken();

    std::vector<Engine::Ref<Engine::AudioSource>> _orderedSource;
    int _currentIndex = 0;
    Engine::Wait _currentPlayTask;
    std::shared_ptr<Engine::CancellationTokenSource> _tokenSource;
    Engine::CancellationToken _currentToken;
    Engine::Sequence _playbackSq;
};
