#pragma once
// The upgrade panel: coins buy the saved upgrade level one step at a time,
// each step at its own price from the list, up to as many steps as the list
// has prices. The maximum mark shows exactly while the maximum is reached.
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Core/UIElement.h"

class UIUpgrade : public UIElement {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UIUpgrade();
    std::vector<int> _listPrices;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Text> _textCurUpgrade;
    Engine::Ref<Engine::GameObject> _objCanUpgrade;
    Engine::Ref<Engine::GameObject> _btnGray;
    Engine::Ref<Engine::UI::Text> _textPrice;
    Engine::Ref<Engine::GameObject> _objMax;

    int MaxUpgrade() const { return _maxUpgrade; }

    void Show() override;
    virtual void UpdateVisual();
    // The purchase button's handler.
    void Upgrade();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int CalculateUpgradePrice() const;

    int _maxUpgrade = 0;
};
