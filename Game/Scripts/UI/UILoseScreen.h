#pragma once
// The lose screen as the game flow sees it: shown when a lost level enters
// Lose, its retry button appears after 0.45 s, and pressing it closes the
// screen and restarts the level. The animations are built on this.
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/Button.h"
#include "Game/Scripts/Core/UIElement.h"

class UILoseScreen : public UIElement {
public:
    static constexpr float kRetryDelay = 0.45f;

    Engine::Ref<Engine::UI::Button> _btnRetry;
    Engine::Ref<Engine::GameObject> _textMoves;

    void Show() override;
    virtual void OnBtnClick();
    virtual void OnEndHideAnim();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Co_ShowRetryBtn();
    Engine::Event<>::Token clickToken_ = 0;
};
