/*
 * Sells upgrade levels for coins and keeps the panel in step with the saved values. Level and
 * coins live in PlayerPrefsManager, not here, so UpdateVisual reads them afresh on each Show and
 * after each purchase. The button leads to Upgrade, which checks, pays, saves and redraws.
 */
#include "Game/Scripts/UI/UIUpgrade.h"

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/UI/FlowListeners.h"
#include "Game/Scripts/UI/UICoins.h"

UIUpgrade::UIUpgrade() { FlowListeners::Attach(); }

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void UIUpgrade::Awake() {
    // The maximum is fixed here, so the price list has to be filled before Awake.
    _maxUpgrade = static_cast<int>(_listPrices.size());
    if (Engine::UI::Button* b = _button.Get()) b->onClick.Subscribe([this] { Upgrade(); }, this);
}

void UIUpgrade::OnDestroy() {
    if (Engine::UI::Button* b = _button.Get()) b->onClick.UnsubscribeOwner(this);
}

void UIUpgrade::Show() {
    UpdateVisual();
    UIElement::Show();
}

// The saved level indexes the price of the next step: with prices 100, 200 and 300, level 0 costs
// 100 and level 2 costs 300. Levels outside the list get the last price, an empty list gives 0.
int UIUpgrade::CalculateUpgradePrice() const {
    if (_listPrices.empty()) return 0;
    const int level = PlayerPrefsManager::UpgradeElement();
    return level >= 0 && level < _maxUpgrade ? _listPrices[level] : _listPrices.back();
}

void UIUpgrade::UpdateVisual() {
    const int level = PlayerPrefsManager::UpgradeElement();
    if (auto* t = _textCurUpgrade.Get()) t->text = std::to_string(level) + "/" + std::to_string(_maxUpgrade);
    if (level == _maxUpgrade) {
        SetActive(_objMax, true);
        SetActive(_objCanUpgrade, false);
        if (auto* b = _button.Get()) b->interactable = false;
        return;
    }
    // Below the maximum again (after a reset of the saved values) the
    // maximum mark goes away.
    SetActive(_objMax, false);
    const int price = CalculateUpgradePrice();
    if (auto* t = _textPrice.Get()) t->text = std::to_string(price);
    const bool affordable = PlayerPrefsManager::Coins() >= price;
    SetActive(_btnGray, !affordable);
    SetActive(_objCanUpgrade, affordable);
    if (auto* b = _button.Get()) b->interactable = affordable;
}

void UIUpgrade::Upgrade() {
    const int level = PlayerPrefsManager::UpgradeElement();
    // Level and coins are checked again here, independently of the button's state.
    if (level >= _maxUpgrade) return;
    // Read before the level is raised, because the price depends on the saved level.
    const int price = CalculateUpgradePrice();
    if (PlayerPrefsManager::Coins() < price) return;
    PlayerPrefsManager::SetCoins(PlayerPrefsManager::Coins() - price);
    if (UICoins* coins = UICoins::Instance.Get()) coins->UpdateText();
    PlayerPrefsManager::SetUpgradeElement(level + 1);
    UpdateVisual();
}
