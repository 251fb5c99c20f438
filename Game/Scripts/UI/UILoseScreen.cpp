#include "Game/Scripts/UI/UILoseScreen.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"

void UILoseScreen::Awake() {
    if (Engine::UI::Button* b = _btnRetry.Get()) clickToken_ = b->onClick.Subscribe([this] { OnBtnClick(); });
}

void UILoseScreen::OnDestroy() {
    if (Engine::UI::Button* b = _btnRetry.Get()) b->onClick.Unsubscribe(clickToken_);
}

void UILoseScreen::Show() {
    UIElement::Show();
    if (Engine::UI::Button* b = _btnRetry.Get()) b->gameObject().SetActive(false);
    if (Engine::GameObject* t = _textMoves.Get()) t->SetActive(true);
    StartRoutine(Co_ShowRetryBtn());
}

Engine::Routine UILoseScreen::Co_ShowRetryBtn() {
    co_await Engine::WaitForSeconds{kRetryDelay};
    if (Engine::UI::Button* b = _btnRetry.Get()) b->gameObject().SetActive(true);
}

void UILoseScreen::OnBtnClick() {
    HapticManager::Play(HapticTypes::LightImpact);
    OnEndHideAnim();
}

void UILoseScreen::OnEndHideAnim() {
    gameObject().SetActive(false);
    if (GameManager* gm = GameManager::Instance.Get()) gm->Restart();
}
