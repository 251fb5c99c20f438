#pragma once
// Everything the game keeps between runs, by name. Each value is read from
// and written to the preference store on the spot, with no copy kept here, so
// every reader sees what was stored last, and a reset is seen at once.
//
// The values live in the store, not in this object, so the accessors are
// static: code that runs before the object exists, or in a test without a
// scene, reads the same values. The object itself is the scene's single
// saved-progress manager and registers as `Instance`.
#include <array>

#include "Engine/Core/Event.h"
#include "Engine/Prefs/PrefsStore.h"
#include "Engine/Scene/Component.h"

class PlayerPrefsManager : public Engine::Component {
public:
    static inline Engine::Ref<PlayerPrefsManager> Instance;

    // The keys in the store, exactly as saved.
    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kCoinsKey = "Coins";
    static constexpr const char* kHapticEnabledKey = "HapticEnabled";
    static constexpr const char* kSoundEnabledKey = "SoundEnabled";
    static constexpr const char* kUpgradeElementKey = "UpgradeElement";
    static constexpr const char* kReachedGoalsTutorialKey = "ReachedGoalsTutorial";
    static constexpr const char* kBooster1UsesKey = "Booster1Uses";
    static constexpr const char* kBooster2UsesKey = "Booster2Uses";
    static constexpr const char* kBooster3UsesKey = "Booster3Uses";
    static constexpr const char* kBooster4UsesKey = "Booster4Uses";
    // Our own addition to the saved switches: symbols on every vehicle side
    // and passenger so the colours can be told apart without seeing them.
    static constexpr const char* kColorBlindModeKey = "ColorBlindMode";
    // The desktop game's window: 1 for the whole screen (F11, alt+Enter).
    static constexpr const char* kFullscreenKey = "Fullscreen";

    // The largest values kept. Writes beyond them stop there (a win at the
    // last level index stays on it, coins stop growing), and a saved value
    // outside is dropped on start for its default, so no count wraps round
    // and the road and the counters always have a place to draw.
    static constexpr int kMaxLevelIndex = 99999;
    static constexpr int kMaxCoins = 999999999;
    static constexpr int kMaxBoosterUses = 999;
    static constexpr int kMaxUpgradeElement = 999;
    // The switches keep any number: only 1 reads as on.
    static constexpr std::array<Engine::PrefsStore::Range, 7> kRanges = {{
        {kLevelKey, 0, kMaxLevelIndex},
        {kCoinsKey, 0, kMaxCoins},
        {kUpgradeElementKey, 0, kMaxUpgradeElement},
        {kBooster1UsesKey, 0, kMaxBoosterUses},
        {kBooster2UsesKey, 0, kMaxBoosterUses},
        {kBooster3UsesKey, 0, kMaxBoosterUses},
        {kBooster4UsesKey, 0, kMaxBoosterUses},
    }};

    // Raised with the new value on every write of SoundEnabled, changed or not.
    static inline Engine::Event<bool> SoundEnabledChanged;

    static int LevelIndex();
    static void SetLevelIndex(int value);
    static int Coins();
    static void SetCoins(int value);
    // Coins plus `amount` (which may be negative), kept within 0 to kMaxCoins.
    static void AddCoins(int amount);
    static bool HapticEnabled();
    static void SetHapticEnabled(bool value);
    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    // Off on a fresh install; stored as 1/0 like the other switches.
    static bool ColorBlindMode();
    static void SetColorBlindMode(bool value);
    static bool Fullscreen();
    static void SetFullscreen(bool value);
    static int UpgradeElement();
    static void SetUpgradeElement(int value);
    static bool ReachedGoalsTutorial();
    static void SetReachedGoalsTutorial(bool value);
    static int Booster1Uses();
    static void SetBooster1Uses(int value);
    static int Booster2Uses();
    static void SetBooster2Uses(int value);
    static int Booster3Uses();
    static void SetBooster3Uses(int value);
    static int Booster4Uses();
    static void SetBooster4Uses(int value);

    // Held count of booster 1..4 (any other number reads 0 and writes nothing),
    // for code that walks the boosters by number.
    static int BoosterUses(int booster);
    static void SetBoosterUses(int booster, int value);

    // Forgets every saved value at once; each reads its default from then on.
    static void DeleteAll();

protected:
    void Awake() override { Instance = this; }
};
