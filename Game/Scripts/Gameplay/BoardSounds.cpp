#include "Game/Scripts/Gameplay/BoardSounds.h"

#include <array>
#include <exception>
#include <iostream>
#include <memory>

#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"

namespace {

constexpr std::array<const char*, 8> kProfiles = {
    "Sounds/Profiles/VehicleTap", "Sounds/Profiles/NoPath", "Sounds/Profiles/VehicleArrive",
    "Sounds/Profiles/PassengerPop", "Sounds/Profiles/VehicleDepart", "Sounds/Profiles/TrayFull",
    "Sounds/Profiles/Booster", "Sounds/Profiles/Unlock"};

// Loaded on first use; a profile that cannot be read is reported once and
// then stays silent instead of failing every tap.
std::shared_ptr<SoundProfile> ProfileOf(BoardSounds::Sound sound) {
    static std::array<std::shared_ptr<SoundProfile>, kProfiles.size()> loaded;
    static std::array<bool, kProfiles.size()> tried{};
    const size_t i = static_cast<size_t>(sound);
    if (!tried[i]) {
        tried[i] = true;
        try {
            loaded[i] = SoundProfile::Load(kProfiles[i]);
        } catch (const std::exception& e) {
            std::cerr << "commute: " << e.what() << "; that board sound stays silent\n";
        }
    }
    return loaded[i];
}

}  // namespace

void BoardSounds::Play(Sound sound, Engine::GameObject& host) {
    AudioManager* audio = AudioManager::Instance.Get();
    if (!audio) return;
    if (auto profile = ProfileOf(sound)) audio->Play(&host, profile);
}
