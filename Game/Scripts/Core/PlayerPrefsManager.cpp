/*
 * Keeps the player's progress, coins, settings and booster counts in Engine::Prefs, with no cached
 * copy here. Flags are stored as 1 or 0; counts are clamped when written, while reads return the
 * stored number as it is. The numbered booster accessors share BoosterUses and SetBoosterUses,
 * which turn a booster number into a key. Of the setters, only SetSoundEnabled raises an event.
 */
#include "Game/Scripts/Core/PlayerPrefsManager.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Prefs/Prefs.h"

namespace {
// A flag is on exactly when the stored number is 1; a missing key gives the default.
bool ReadFlag(const char* key, bool fallback) {
    if (!Engine::Prefs::HasKey(key)) return fallback;
    return Engine::Prefs::GetInt(key) == 1;
}
void WriteFlag(const char* key, bool value) { Engine::Prefs::SetInt(key, value ? 1 : 0); }

// Writes a count within its documented range.
void WriteCount(const char* key, int64_t value, int max) {
    // Clamping happens in 64 bits, before narrowing, so the cast cannot lose anything. With a max
    // of 100, -5 is stored as 0 and 130 as 100.
    Engine::Prefs::SetInt(key, static_cast<int>(std::clamp<int64_t>(value, 0, max)));
}

// Only 1 to 4 have a key; for other numbers the result is null, which callers must test before
// using it.
const char* BoosterKey(int booster) {
    switch (booster) {
        case 1: return PlayerPrefsManager::kBooster1UsesKey;
        case 2: return PlayerPrefsManager::kBooster2UsesKey;
        case 3: return PlayerPrefsManager::kBooster3UsesKey;
        case 4: return PlayerPrefsManager::kBooster4UsesKey;
        default: return nullptr;
    }
}
}  // namespace

int PlayerPrefsManager::LevelIndex() { return Engine::Prefs::GetInt(kLevelKey, 0); }
void PlayerPrefsManager::SetLevelIndex(int value) { WriteCount(kLevelKey, value, kMaxLevelIndex); }

int PlayerPrefsManager::Coins() { return Engine::Prefs::GetInt(kCoinsKey, 0); }
void PlayerPrefsManager::SetCoins(int value) { WriteCount(kCoinsKey, value, kMaxCoins); }
// Widened before adding, because two ints could overflow: 2147483647 + 1 stays 2147483648 and is
// then cut to kMaxCoins. A negative amount takes coins away and stops at 0, so a caller that needs
// the full price paid must check Coins first.
void PlayerPrefsManager::AddCoins(int amount) { WriteCount(kCoinsKey, int64_t{Coins()} + amount, kMaxCoins); }

bool PlayerPrefsManager::HapticEnabled() { return ReadFlag(kHapticEnabledKey, true); }
void PlayerPrefsManager::SetHapticEnabled(bool value) { WriteFlag(kHapticEnabledKey, value); }

bool PlayerPrefsManager::SoundEnabled() { return ReadFlag(kSoundEnabledKey, true); }
void PlayerPrefsManager::SetSoundEnabled(bool value) {
    WriteFlag(kSoundEnabledKey, value);
    // Raised after the write, so a listener that reads SoundEnabled already gets the new value. It
    // is also raised when the value did not change.
    if (SoundEnabledChanged.HasListeners()) SoundEnabledChanged.Raise(value);
}

bool PlayerPrefsManager::ColorBlindMode() { return ReadFlag(kColorBlindModeKey, false); }
void PlayerPrefsManager::SetColorBlindMode(bool value) { WriteFlag(kColorBlindModeKey, value); }
bool PlayerPrefsManager::Fullscreen() { return ReadFlag(kFullscreenKey, false); }
void PlayerPrefsManager::SetFullscreen(bool value) { WriteFlag(kFullscreenKey, value); }

int PlayerPrefsManager::UpgradeElement() { return Engine::Prefs::GetInt(kUpgradeElementKey, 0); }
void PlayerPrefsManager::SetUpgradeElement(int value) { WriteCount(kUpgradeElementKey, value, kMaxUpgradeElement); }

// With nothing stored this is true, so a fresh save starts with the flag on until false is
// written.
bool PlayerPrefsManager::ReachedGoalsTutorial() { return ReadFlag(kReachedGoalsTutorialKey, true); }
void PlayerPrefsManager::SetReachedGoalsTutorial(bool value) { WriteFlag(kReachedGoalsTutorialKey, value); }

int PlayerPrefsManager::Booster1Uses() { return BoosterUses(1); }
void PlayerPrefsManager::SetBooster1Uses(int value) { SetBoosterUses(1, value); }
int PlayerPrefsManager::Booster2Uses() { return BoosterUses(2); }
void PlayerPrefsManager::SetBooster2Uses(int value) { SetBoosterUses(2, value); }
int PlayerPrefsManager::Booster3Uses() { return BoosterUses(3); }
void PlayerPrefsManager::SetBooster3Uses(int value) { SetBoosterUses(3, value); }
int PlayerPrefsManager::Booster4Uses() { return BoosterUses(4); }
void PlayerPrefsManager::SetBooster4Uses(int value) { SetBoosterUses(4, value); }

int PlayerPrefsManager::BoosterUses(int booster) {
    const char* key = BoosterKey(booster);
    // An unknown booster number reads as 0 uses, the same as a known one with nothing saved.
    return key ? Engine::Prefs::GetInt(key, 0) : 0;
}
void PlayerPrefsManager::SetBoosterUses(int booster, int value) {
    // An unknown number is dropped silently and writes no key.
    if (const char* key = BoosterKey(booster)) WriteCount(key, value, kMaxBoosterUses);
}

// With the keys gone, the getters fall back to their defaults: level 0, no coins, sound and
// haptics on.
void PlayerPrefsManager::DeleteAll() { Engine::Prefs::DeleteAll(); }
