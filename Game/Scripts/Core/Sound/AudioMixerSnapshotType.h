#pragma once
// Snapshot requests, as flags: the manager remembers which are in force.
#include <cstdint>
#include <optional>
#include <string_view>

enum class AudioMixerSnapshotType : int32_t {
    None = 0,
    Default = 1,  // the normal in-game mix
    Menu = 2,     // the mix while the settings window is open
    Resume = 4,   // not a mix: leave Menu, back to Default
};

constexpr AudioMixerSnapshotType operator|(AudioMixerSnapshotType a, AudioMixerSnapshotType b) {
    return static_cast<AudioMixerSnapshotType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AudioMixerSnapshotType operator&(AudioMixerSnapshotType a, AudioMixerSnapshotType b) {
    return static_cast<AudioMixerSnapshotType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr AudioMixerSnapshotType operator~(AudioMixerSnapshotType a) {
    return static_cast<AudioMixerSnapshotType>(~static_cast<int32_t>(a));
}
constexpr bool HasFlag(AudioMixerSnapshotType set, AudioMixerSnapshotType flag) {
    return (set & flag) == flag && flag != AudioMixerSnapshotType::None;
}

const char* AudioMixerSnapshotTypeName(AudioMixerSnapshotType type);
std::optional<AudioMixerSnapshotType> ParseAudioMixerSnapshotType(std::string_view name);
