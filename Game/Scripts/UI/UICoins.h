#pragma once
// The coin counter as the game flow sees it: redraw the saved balance. The
// counter's show rules and forced texts are built on this.
#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UICoins : public TweenAnimatedUIElement {
public:
    static inline Engine::Ref<UICoins> Instance;

    Engine::Ref<Engine::UI::Text> _textCoinsCnt;

    // Shows the element; its label takes the saved balance, except on the way
    // into the win screen, where the reward is counted up coin by coin.
    void Show() override;
    // The label shows the saved balance.
    virtual void UpdateText();

protected:
    void Awake() override { Instance = this; }
};
