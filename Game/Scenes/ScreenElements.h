#pragma once
// The game's own screens built with the look kit into the node the screen
// data gives them (its name and place): the coin counter, the booster bar,
// the upgrade panel, and the win and lose screens with their animation state
// machines from assets/Animations. Each builder works inside a prefab build,
// so every element wakes with all of its parts in place. Object names are
// the ones scripts press (ContinueButton, RetryButton, Booster1 .. Booster4,
// UpgradeButton, SettingsButton and the settings window's switches).
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"

namespace Engine {
class GameObject;
class JsonReader;
}
class SettingsWindow;
class UICoins;
class UILoseScreen;
class UIUpgrade;
class UIWinScreen;

namespace Commute {

class ScreenElements {
public:
    // One booster's place on the bar.
    struct BoosterLook {
        UIBoosters::BoostersSettings settings;
        int price = 0;
        std::string icon;  // the name of a drawn booster icon (BoosterIcons)
        Engine::Color tint;
    };
    struct BoosterBarContent {
        std::vector<BoosterLook> boosters;
    };
    // {"boosters": [{"type": "Booster_1", "unlockLevelIndex", "startAmount",
    //   "price", "icon", "tint": "#rrggbb"}, ... four, in order]}; failures
    // throw Engine::ResourceError naming the file and the JSON path.
    static BoosterBarContent ReadBoosterBar(const Engine::JsonReader& element);
    // {"prices": [100, 200, ...]}, each above 0.
    static std::vector<int> ReadUpgradePrices(const Engine::JsonReader& element);

    // The coin icon (named CoinIcon) and the balance in a pill. The counter
    // draws over every other screen, so the win screen's coins land on it.
    static UICoins* BuildCoinCounter(Engine::GameObject& node);
    static UIBoosters* BuildBoosterBar(Engine::GameObject& node, const BoosterBarContent& content);
    static UIUpgrade* BuildUpgradePanel(Engine::GameObject& node, const std::vector<int>& prices);
    // `coinTarget` is where the reward coins fly (the coin counter's icon).
    static UIWinScreen* BuildWinScreen(Engine::GameObject& node, Engine::GameObject* coinTarget);
    static UILoseScreen* BuildLoseScreen(Engine::GameObject& node);
    // The settings card over a dim, its three switches (SoundToggle,
    // HapticToggle, ColorBlindToggle, each the whole row) and its close
    // button (SettingsCloseButton). Drawn above every screen and the
    // tutorial, under the level transition.
    static SettingsWindow* BuildSettingsWindow(Engine::GameObject& node);
};

}  // namespace Commute
