/*
 * Keeps a booster's price, labels, lock block and button in step with the saved coins and uses.
 * SetLocked may change the price but does not redraw it, so UpdateBoosterAmount has to follow for
 * the change to show. UpdateUses only counts; the next update acts on that count.
 */
#include "Game/Scripts/Boosters/BoosterButton.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Common/TextFormat.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

void BoosterButton::SetLocked(bool value, int unlockLevelNumber) {
    locked_ = value;
    if (auto* uses = _usesBlockCg.Get()) uses->alpha = value ? 0.0f : 1.0f;
    if (auto* lock = _lockedBlockCg.Get()) {
        lock->alpha = value ? 1.0f : 0.0f;
        lock->blocksRaycasts = value;
    }
    // Named the way the road and the title number levels.
    if (auto* text = _lockedLevelRequiredText.Get())
        text->text = LevelsContainer::LabelOf(unlockLevelNumber - 1, _lockedTextFormat);
    // The price is kept before it may be set to 0. A price of 0 is not kept, so calling this again
    // on a free booster does not lose the normal one.
    if (boosterPrice != 0) normalPrice = boosterPrice;
    // The saved index counts from 0 and the unlock level from 1: index 4 matches level 5.
    if (unlockLevelNumber == PlayerPrefsManager::LevelIndex() + 1 && boosterUses == 0) boosterPrice = 0;
}

void BoosterButton::UpdateBoosterAmount() {
    if (_boosterType == BoosterType::None) return;
    UpdateBooster(PlayerPrefsManager::BoosterUses(static_cast<int>(_boosterType)));
}

void BoosterButton::UpdateBooster(int usesLeft) {
    // The first use ends the free offer and brings the normal price back.
    if (boosterPrice == 0 && boosterUses > 0) boosterPrice = normalPrice;
    if (auto* price = _priceText.Get()) {
        price->text = std::to_string(boosterPrice);
        price->gameObject().SetActive(boosterPrice > 0);
    }
    if (auto* free = _freeText.Get()) free->gameObject().SetActive(boosterPrice == 0);
    if (auto* amount = _amountText.Get()) amount->text = TextFormat::Format("{0}", usesLeft);
    // A free booster costs 0, so a balance of 0 is enough.
    const bool affordable = PlayerPrefsManager::Coins() >= boosterPrice;
    if (auto* button = _thisButton.Get()) button->interactable = affordable;
    if (auto* price = _priceText.Get()) price->color = affordable ? enough : notEnough;
}
