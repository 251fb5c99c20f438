#pragma once
// A grant button: adds boosters to the held count. In a tutorial it also
// unlocks the booster and moves the guide on one stage, so the count becomes
// exactly the grant.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Game/Scripts/UI/Boosters/BoosterType.h"

class AddBoosters : public Engine::Component {
public:
    BoosterType _boosterType = BoosterType::None;
    int _addAmount = 1;
    // The button whose click grants (on this object when not set).
    Engine::Ref<Engine::UI::Button> _button;

    void AddBooster();

protected:
    void Awake() override;
    void OnDestroy() override;
};
