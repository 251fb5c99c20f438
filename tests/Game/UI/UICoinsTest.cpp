// The coin counter's redraws and forced numbers, and the upgrade panel's
// purchase rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UIUpgrade.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

// Bases are constructed in the order listed, so the in-memory preferences come before the scene
// and its components.
struct CoinsFixture : TestSupport::MemoryPrefs, TestSupport::SceneFixture {
    CoinsFixture() {
        Engine::GameObject* go = scene.CreateGameObject("Coins");
        coins = go->AddComponent<UICoins>();
        coins->_textCoinsCnt = scene.CreateGameObject("Count", &go->transform())->AddComponent<Engine::UI::Text>();
        // With no delay a hide takes effect without a frame, which matters because these tests
        // never run the loop.
        coins->_hideDelay = 0;
    }
    const std::string& shown() const { return coins->_textCoinsCnt->text; }
    UICoins* coins = nullptr;
};

// ForceUpdateText adds to the number on the label, 120 + 5 * 1 = 125, and ForceText replaces it,
// so 7 - 2 = 5. Neither touches the saved balance, and UpdateText brings the label back to it.
TEST(UICoinsTest, ForcedNumbersChangeOnlyTheLabel) {
    CoinsFixture f;
    PlayerPrefsManager::SetCoins(120);
    f.coins->UpdateText();
    for (int i = 0; i < 5; ++i) f.coins->ForceUpdateText(1);
    EXPECT_EQ(f.shown(), "125");
    EXPECT_EQ(PlayerPrefsManager::Coins(), 120);
    f.coins->ForceText(7);
    f.coins->ForceUpdateText(-2);
    EXPECT_EQ(f.shown(), "5");
    f.coins->UpdateText();
    EXPECT_EQ(f.shown(), "120");
}

TEST(UICoinsTest, TheWinScreenKeepsTheBalanceFromBeforeTheReward) {
    CoinsFixture f;
    auto* ui = f.scene.CreateGameObject("UIManager")->AddComponent<UIManager>();
    // The same counter belongs to all three states, so it stays in view across the changes and
    // only its redraw rule differs.
    ui->_stateViews = {{"Start", UIState::Start, {f.coins}},
                       {"ActionPhase", UIState::ActionPhase, {f.coins}},
                       {"Finish", UIState::Finish, {f.coins}}};
    PlayerPrefsManager::SetCoins(40);
    ui->Init();
    EXPECT_EQ(f.shown(), "40");
    PlayerPrefsManager::SetCoins(60);  // the level's reward
    // Entering Finish does not redraw the count: 60 is saved but 40 is still shown. The next
    // state, ActionPhase, reads the saved balance again.
    ui->ChangeState(UIState::Finish);
    EXPECT_EQ(f.shown(), "40");
    ui->ChangeState(UIState::ActionPhase);
    EXPECT_EQ(f.shown(), "60");
}

struct UpgradeFixture : TestSupport::MemoryPrefs, TestSupport::SceneFixture {
    explicit UpgradeFixture(std::vector<int> prices) {
        // The builder keeps its own copy of the prices. Inside it, panel is a local that hides the
        // fixture's member, which is set only from the finished instance below.
        Engine::Prefab prefab{"Upgrade", [prices](Engine::GameObject& root) {
                                  auto* panel = root.AddComponent<UIUpgrade>();
                                  panel->_listPrices = prices;
                                  auto child = [&root](const char* name) {
                                      return Engine::GameObject::Create(name, &root.transform());
                                  };
                                  panel->_button = child("Buy")->AddComponent<Engine::UI::Button>();
                                  panel->_textCurUpgrade = child("Level")->AddComponent<Engine::UI::Text>();
                                  panel->_textPrice = child("Price")->AddComponent<Engine::UI::Text>();
                                  panel->_objCanUpgrade = child("CanUpgrade");
                                  panel->_btnGray = child("Gray");
                                  panel->_objMax = child("Max");
                                  panel->_objMax->SetActive(false);
                              }};
        panel = Engine::Instantiate(prefab)->GetComponent<UIUpgrade>();
    }
    // Sums up the panel as one string in a fixed order: level, max, can, gray, pressable. An
    // expected string therefore also proves that the parts it leaves out are off.
    std::string Looks() const {
        std::string s = panel->_textCurUpgrade->text;
        if (panel->_objMax->activeSelf()) s += " max";
        if (panel->_objCanUpgrade->activeSelf()) s += " can";
        if (panel->_btnGray->activeSelf()) s += " gray";
        if (panel->_button->interactable) s += " pressable";
        return s;
    }
    UIUpgrade* panel = nullptr;
};

// Follows a two-step list to its end: 50 coins buy the first step at 50, and 100 coins buy the
// second at 80 and leave 20.
TEST(UIUpgradeTest, StepsCostTheirListedPriceUpToTheListsLength) {
    UpgradeFixture f({50, 80});
    PlayerPrefsManager::SetCoins(50);
    f.panel->Show();
    EXPECT_EQ(f.Looks(), "0/2 can pressable");
    EXPECT_EQ(f.panel->_textPrice->text, "50");

    // Raising the click event also checks that Show has connected the button to the purchase.
    f.panel->_button->onClick.Raise();  // exactly the price
    EXPECT_EQ(PlayerPrefsManager::Coins(), 0);
    EXPECT_EQ(PlayerPrefsManager::UpgradeElement(), 1);
    EXPECT_EQ(f.Looks(), "1/2 gray");
    EXPECT_EQ(f.panel->_textPrice->text, "80");

    // Calls the purchase directly, past the disabled button, so the refusal comes from the price
    // check: 0 coins against 80.
    f.panel->Upgrade();  // not affordable
    EXPECT_EQ(PlayerPrefsManager::UpgradeElement(), 1);

    PlayerPrefsManager::SetCoins(100);
    // SetCoins changes only the saved value. This redraw makes the step affordable on screen and
    // clears the gray block before the purchase.
    f.panel->UpdateVisual();
    f.panel->Upgrade();
    EXPECT_EQ(PlayerPrefsManager::Coins(), 20);
    EXPECT_EQ(f.Looks(), "2/2 max");  // the gray block keeps its last state
    // The 20 coins left and the level stay as they are, since no third price exists.
    f.panel->Upgrade();
    EXPECT_EQ(PlayerPrefsManager::Coins(), 20);
    EXPECT_EQ(PlayerPrefsManager::UpgradeElement(), 2);

    // Coins and level both go back to 0, so the redraw must also take the max block away again.
    PlayerPrefsManager::DeleteAll();  // a reset of the saved values
    f.panel->UpdateVisual();
    EXPECT_EQ(f.Looks(), "0/2 gray");
}

// The maximum is the length of the list, so an empty one gives 0/0 at once. Upgrade must then stop
// before looking up a price, and the 500 coins stay.
TEST(UIUpgradeTest, AnEmptyPriceListIsAtItsMaximumFromTheStart) {
    UpgradeFixture f({});
    PlayerPrefsManager::SetCoins(500);
    f.panel->Show();
    EXPECT_EQ(f.panel->MaxUpgrade(), 0);
    EXPECT_EQ(f.Looks(), "0/0 max gray");
    f.panel->Upgrade();
    EXPECT_EQ(PlayerPrefsManager::Coins(), 500);
    EXPECT_EQ(PlayerPrefsManager::UpgradeElement(), 0);
}

}  // namespace
