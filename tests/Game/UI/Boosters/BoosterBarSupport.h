/*
 * Gives booster tests a working bar without loading the game's own screen. BoosterBarPrefab
 * describes the node tree and wires the parts to each other, and BoosterBarLevel starts a fixture
 * level, instantiates that tree over it and fills in the booster settings. Tests then press
 * boosters through Select and read the results from the buttons, the stored uses and the marks on
 * the pieces. Boosters are numbered from 1 throughout, while the vectors behind them count from 0.
 */
#pragma once
// A booster bar of four buttons and a coin counter on a canvas, built the
// way a screen is built (every part in place before anything wakes), over a
// fixture level played for real: the uses act on the real board.
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Boosters/BoosterButton.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/UICoins.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

namespace TestSupport {

// Needs at least four prices, as they are indexed without a check. The builder keeps its own copy
// of them, because it runs when the prefab is instantiated, after this function has returned.
inline Engine::Prefab BoosterBarPrefab(const std::vector<int>& prices) {
    return {"Boosters", [prices](Engine::GameObject& root) {
                root.AddComponent<Engine::UI::RectTransform>();
                root.AddComponent<Engine::UI::Canvas>();
                auto node = [](const std::string& name, Engine::GameObject& parent) {
                    Engine::GameObject* g = Engine::GameObject::Create(name, &parent.transform());
                    g->AddComponent<Engine::UI::RectTransform>();
                    return g;
                };
                auto text = [&](const std::string& name, Engine::GameObject& parent) {
                    return node(name, parent)->AddComponent<Engine::UI::Text>();
                };
                Engine::GameObject* bar = node("Bar", root);
                Engine::GameObject* spread = node("Spread", *bar);
                std::vector<Engine::Ref<BoosterButton>> buttons;
                // The number n ties everything together: it names the node, is cast to the booster
                // type, and picks price n - 1. With the default prices, Booster3 gets type 3 and
                // costs 30.
                for (int n = 1; n <= 4; ++n) {
                    Engine::GameObject* go = node("Booster" + std::to_string(n), *bar);
                    auto* b = go->AddComponent<BoosterButton>();
                    b->_boosterType = static_cast<BoosterType>(n);
                    b->_thisButton = go->AddComponent<Engine::UI::Button>();
                    Engine::GameObject* uses = node("Uses", *go);
                    b->_usesBlockCg = uses->AddComponent<Engine::UI::CanvasGroup>();
                    b->_amountText = text("Amount", *uses);
                    b->_priceText = text("Price", *uses);
                    b->_freeText = text("Free", *uses);
                    Engine::GameObject* lock = node("Lock", *go);
                    b->_lockedBlockCg = lock->AddComponent<Engine::UI::CanvasGroup>();
                    b->_lockedLevelRequiredText = text("LockText", *lock);
                    b->boosterPrice = prices[n - 1];
                    b->normalPrice = prices[n - 1];
                    b->enough = Engine::Color::white();
                    b->notEnough = Engine::Color(1, 0, 0, 1);
                    buttons.emplace_back(b);
                }
                // Added once the four buttons exist, and given them in order, so button n sits at
                // index n - 1, which Button relies on.
                auto* ui = bar->AddComponent<UIBoosters>();
                ui->_boosterButtons = buttons;
                ui->_spreadLayout = spread;
                ui->_hideDelay = 0;
                Engine::GameObject* coins = node("Coins", root);
                auto* counter = coins->AddComponent<UICoins>();
                counter->_textCoinsCnt = text("Count", *coins);
            }};
}

// The base order matters: MemoryPrefs is constructed before PlayedLevel and destroyed after it, so
// it is in place for the whole life of the level.
struct BoosterBarLevel : MemoryPrefs, PlayedLevel {
    explicit BoosterBarLevel(const std::string& fixture, std::vector<int> prices = {10, 20, 30, 40})
        : PlayedLevel(fixture) {
        Engine::Instantiate(BoosterBarPrefab(prices));
        // Read only after the prefab is instantiated, since that is what creates this bar.
        bar = UIBoosters::Instance.Get();
        // Set before the first Step, so that step already runs with these settings. The entries
        // follow the button order, though their middle numbers don't rise steadily: booster 3 has
        // 6 and booster 4 has 4.
        bar->_boostersSettings = {{BoosterType::Booster_1, 1, 2},
                                  {BoosterType::Booster_2, 2, 2},
                                  {BoosterType::Booster_3, 6, 2},
                                  {BoosterType::Booster_4, 4, 2}};
        Step();
    }

    BoosterButton* Button(int n) const { return bar->_boosterButtons[n - 1].Get(); }
    static int Held(int n) { return PlayerPrefsManager::BoosterUses(n); }
    // A piece without a swap symbol counts as unmarked; the piece itself must not be null.
    static bool Marked(const GamePiece* p) { return p->_swapSymbol && p->_swapSymbol->activeSelf(); }
    // Calls the bar directly, so no pointer press or button state comes into it. Any number other
    // than 1, 2 or 3 selects booster 4.
    void Select(int n) {
        switch (n) {
            case 1: bar->SelectBooster1(); break;
            case 2: bar->SelectBooster2(); break;
            case 3: bar->SelectBooster3(); break;
            default: bar->SelectBooster4(); break;
        }
    }

    // Not owned: it points at the component in the instantiated bar and is valid only while that
    // exists.
    UIBoosters* bar = nullptr;
};

}  // namespace TestSupport
