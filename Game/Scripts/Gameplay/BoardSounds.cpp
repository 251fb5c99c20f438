/*
 * Finds a sound's profile path by using its enum value as a table index.
 */
#include "Game/Scripts/Gameplay/BoardSounds.h"

#include <array>

namespace {

// Keep these in the order of BoardSounds::Sound, or sounds get each other's profiles.
constexpr std::array<const char*, BoardSounds::kSoundCount> kProfiles = {
    "Sounds/Profiles/VehicleTap", "Sounds/Profiles/NoPath", "Sounds/Profiles/VehicleArrive",
    "Sounds/Profiles/PassengerPop", "Sounds/Profiles/VehicleDepart", "Sounds/Profiles/TrayFull",
    "Sounds/Profiles/Booster", "Sounds/Profiles/Unlock"};

}  // namespace

const char* BoardSounds::ProfilePath(Sound sound) { return kProfiles[static_cast<size_t>(sound)]; }
