#pragma once
// The coin counter. Whoever changes the saved balance writes it first and
// then asks the counter to redraw; a redraw also refreshes the booster
// buttons, whose pressability depends on the balance. On the win screen the
// counter keeps showing the balance from before the level's reward, and the
// reward's flying coins count it up to the saved balance (display only).
#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UICoins : public TweenAnimatedUIElement {
public:
    // Makes sure the flow's news reaches the screens (FlowListeners).
    UICoins();
    static inline Engine::Ref<UICoins> Instance;

    Engine::Ref<Engine::UI::Text> _textCoinsCnt;

    // Shows the element; redraws the balance unless the win screen is coming.
    void Show() override;
    // The label shows the saved balance; the booster buttons are refreshed.
    virtual void UpdateText();
    void ForceText(int value);
    // The number on the label grows by `increment`; the saved balance does not.
    void ForceUpdateText(int increment);
    // The number on the label (0 when it holds no whole number).
    int Shown() const;

protected:
    void Awake() override { Instance = this; }
};
