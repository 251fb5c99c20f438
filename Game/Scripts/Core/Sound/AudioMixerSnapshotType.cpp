/*
 * Converts snapshot flags to the names used in JSON and error messages, and back.
 */
#include "Game/Scripts/Core/Sound/AudioMixerSnapshotType.h"

const char* AudioMixerSnapshotTypeName(AudioMixerSnapshotType type) {
    switch (type) {
        case AudioMixerSnapshotType::None: return "None";
        case AudioMixerSnapshotType::Default: return "Default";
        case AudioMixerSnapshotType::Menu: return "Menu";
        case AudioMixerSnapshotType::Resume: return "Resume";
    }
    // Reached by values such as Default | Menu (3), which have no single name.
    return "a combination of flags";
}

// Compares against the names above, so both directions agree; case matters, and combinations give
// nullopt.
std::optional<AudioMixerSnapshotType> ParseAudioMixerSnapshotType(std::string_view name) {
    for (auto t : {AudioMixerSnapshotType::None, AudioMixerSnapshotType::Default, AudioMixerSnapshotType::Menu,
                   AudioMixerSnapshotType::Resume})
        if (name == AudioMixerSnapshotTypeName(t)) return t;
    return std::nullopt;
}
