#pragma once
// Every short sound effect of the game goes through here. The manager caps
// how many copies of a clip sound at once, switches the mixer between the
// normal mix and the menu mix, and follows the saved sound switch by setting
// the master mixer's "masterVolume" (0 dB on, -80 dB off) from the first
// frame on. Muted sounds still play, silently, and still count.
//
// A play adds an audio source to the host object and removes it once the
// clip's length has passed in real time; the host stays. Counting is per clip
// object; the caps are matched by clip name, so clips of the same name share
// a cap entry but not a count. The first play of a clip since the manager
// was created never consults the cap.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Core/Sound/AudioClipLimit.h"
#include "Game/Scripts/Core/Sound/AudioMixerSnapshotType.h"
#include "Game/Scripts/Core/Sound/SnapshotByType.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"

class AudioManager : public Engine::Component {
public:
    static inline Engine::Ref<AudioManager> Instance;
    static constexpr const char* kMasterVolumeParameter = "masterVolume";

    // Authored values.
    std::shared_ptr<Engine::AudioMixer> _masterMixer;
    std::vector<AudioClipLimit> _audioClipLimits;
    int _defaultSoundsLimit = 0;
    std::vector<SnapshotByType> _snapshots;
    float _snapshotTransitionDuration = 0.5f;

    // Fills the authored values from a JSON asset:
    //   {"masterMixer": "Audio/Master Mixer", "defaultSoundsLimit": 3,
    //    "audioClipLimits": [{"clip": "Sounds/CoinTick", "limit": 4}],
    //    "snapshots": [{"type": "Default", "snapshot": "Default"}, ...],
    //    "snapshotTransitionDuration": 0.5}
    // Throws Engine::ResourceError naming the file and the field.
    void LoadAuthoredValues(std::string_view resourcePath);

    // A random clip of the profile; nothing for no profile or an empty one.
    void Play(Engine::GameObject* host, const SoundProfile* profile);
    void Play(Engine::GameObject* host, const std::shared_ptr<SoundProfile>& profile) { Play(host, profile.get()); }
    // Returns once the sound has started (or was refused).
    void Play(Engine::GameObject* host, const std::shared_ptr<Engine::AudioClip>& clip,
              const std::shared_ptr<Engine::AudioMixerGroup>& group);
    // Throws std::invalid_argument when no snapshot entry has the requested type.
    void SetState(AudioMixerSnapshotType type);
    // A new object named after the clip with "_Player" appended, playing the
    // clip (within its cap) through the group. The object stays afterwards.
    Engine::GameObject* PlayOnSeparateObject(const std::shared_ptr<Engine::AudioClip>& clip,
                                             const std::shared_ptr<Engine::AudioMixerGroup>& group);

    AudioMixerSnapshotType currentType() const { return _currentType; }
    // Plays of this clip under way (0 for a clip never played).
    int PlayingCount(const std::shared_ptr<Engine::AudioClip>& clip) const;

protected:
    // Plays the board's sounds (BoardSounds) from here on.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Counts = std::map<std::shared_ptr<Engine::AudioClip>, int, std::owner_less<>>;
    bool CanPlay(const std::shared_ptr<Engine::AudioClip>& clip);
    void UpdateVolume(bool soundOn);

    // Shared with plays still waiting for their end, which may outlive the manager.
    std::shared_ptr<Counts> _currentlyPlaying = std::make_shared<Counts>();
    AudioMixerSnapshotType _currentType = AudioMixerSnapshotType::Default;
    bool subscribed_ = false;
};
