#pragma once
// The win screen as the game flow sees it: shown when a won level enters
// Finish, its continue button appears after ContinueButtonDelay, and pressing
// it closes the screen and hands over to the game flow. The reward counter,
// coin shower and animations are built on this.
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Game/Scripts/Core/UIElement.h"

class UIWinScreenCoins;

class UIWinScreen : public UIElement {
public:
    Engine::Ref<Engine::UI::Button> _continueButton;
    Engine::Ref<UIWinScreenCoins> _winScreenCoins;

    void Show() override;
    virtual void OnBtnClick();
    // The end of the screen's hide.
    virtual void OnEndHideAnim();
    void ShowContinueButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<>::Token clickToken_ = 0;
    Engine::RoutineHandle pendingButton_;
};
