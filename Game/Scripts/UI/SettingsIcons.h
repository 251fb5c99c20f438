#pragma once
// The pictures of the settings: the gear that opens the window, and an on
// and an off picture for each switch (a speaker with and without sound, a
// buzzing and a silenced phone, an open and a struck-through eye for the
// colour symbols). Painted white in code and tinted by the image showing
// them, registered with the sprite library under their names.
#include <string>
#include <string_view>
#include <vector>

#include "Game/Scripts/UI/IconPainter.h"

class SettingsIcons {
public:
    static constexpr const char* kGear = "Icons/Gear";
    static constexpr const char* kSoundOn = "Icons/SoundOn";
    static constexpr const char* kSoundOff = "Icons/SoundOff";
    static constexpr const char* kVibrationOn = "Icons/VibrationOn";
    static constexpr const char* kVibrationOff = "Icons/VibrationOff";
    static constexpr const char* kSymbolsOn = "Icons/SymbolsOn";
    static constexpr const char* kSymbolsOff = "Icons/SymbolsOff";

    static const std::vector<std::string>& Names();
    // The icon of that name painted `size` pixels square; an unknown name
    // paints nothing.
    static IconPainter Paint(std::string_view name, int size);
    static void Register(int size = 128);
};
