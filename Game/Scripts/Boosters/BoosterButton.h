#pragma once
// One button of the booster bar: how many of its booster the player holds,
// what a use costs (or a free label), and until the booster unlocks a lock
// block with the level that unlocks it. The lock block catches the pointer
// while it shows, so a locked booster cannot be pressed. A booster is free on
// the level at which it unlocks until its first use in this run.
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/UI/Boosters/BoosterType.h"

class BoosterButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> _amountText;
    Engine::Ref<Engine::UI::CanvasGroup> _usesBlockCg;
    Engine::Ref<Engine::UI::Button> _thisButton;
    BoosterType _boosterType = BoosterType::None;
    Engine::Ref<Engine::UI::CanvasGroup> _lockedBlockCg;
    Engine::Ref<Engine::UI::Text> _lockedLevelRequiredText;
    std::string _lockedTextFormat = "Level {0}";
    Engine::Ref<Engine::UI::Text> _priceText;
    Engine::Ref<Engine::UI::Text> _freeText;
    Engine::Color enough = Engine::Color::white();
    Engine::Color notEnough = Engine::Color::Hex(0xff5a5a);
    int boosterPrice = 0;
    int normalPrice = 0;
    int boosterUses = 0;

    BoosterType GetBoosterType() const { return _boosterType; }

    void SetLocked(bool value, int unlockLevelNumber);
    // Count, price or free label, and whether the balance allows a press.
    void UpdateBoosterAmount();
    void UpdateUses() { ++boosterUses; }

    bool IsLocked() const { return locked_; }

private:
    void UpdateBooster(int usesLeft);

    bool locked_ = false;
};
