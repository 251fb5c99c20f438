#pragma once
#include <memory>

#include "Engine/Audio/AudioMixerSnapshot.h"
#include "Game/Scripts/Core/Sound/AudioMixerSnapshotType.h"

// Which snapshot of the master mixer a request type moves to.
struct SnapshotByType {
    AudioMixerSnapshotType Type = AudioMixerSnapshotType::None;
    std::shared_ptr<Engine::AudioMixerSnapshot> Snapshot;
};
