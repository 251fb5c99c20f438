#pragma once
// The game's own screens built with the look kit: the coin counter, the
// booster bar, the upgrade panel, and the win and lose screens with their
// animation state machines from assets/Animations. Each builder works inside
// a prefab build, so every element wakes with all of its parts in place.
// Object names are the ones scripts press (ContinueButton, RetryButton,
// Booster1 .. Booster4, UpgradeButton).
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"

namespace Engine {
class GameObject;
}
class UICoins;
class UILoseScreen;
class UIUpgrade;
class UIWinScreen;

namespace Commute {

class ScreenElements {
public:
    // One booster's place on the bar, from assets/Scenes/Boosters.json.
    struct BoosterLook {
        UIBoosters::BoostersSettings settings;
        int price = 0;
        std::string icon;
        Engine::Color tint;
    };
    struct BoosterBarContent {
        std::vector<BoosterLook> boosters;
    };
    static constexpr const char* kBoostersAsset = "Scenes/Boosters";
    static constexpr const char* kUpgradeAsset = "Scenes/Upgrade";

    // Read from the assets folder; Engine::ResourceError names the file and
    // the JSON path of anything wrong.
    static BoosterBarContent LoadBoosterBar();
    static std::vector<int> LoadUpgradePrices();

    // Top right of the screen: the coin icon (named CoinIcon) and the balance.
    static UICoins* BuildCoinCounter(Engine::GameObject& parent);
    static UIBoosters* BuildBoosterBar(Engine::GameObject& parent, const BoosterBarContent& content);
    static UIUpgrade* BuildUpgradePanel(Engine::GameObject& parent, const std::vector<int>& prices);
    // `coinTarget` is where the reward coins fly (the coin counter's icon).
    static UIWinScreen* BuildWinScreen(Engine::GameObject& parent, Engine::GameObject* coinTarget);
    static UILoseScreen* BuildLoseScreen(Engine::GameObject& parent);
};

}  // namespace Commute
