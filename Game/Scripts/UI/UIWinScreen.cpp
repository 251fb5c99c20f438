#include "Game/Scripts/UI/UIWinScreen.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Common/Extensions/ComponentExtensions.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

void UIWinScreen::Awake() {
    if (Engine::UI::Button* b = _continueButton.Get()) clickToken_ = b->onClick.Subscribe([this] { OnBtnClick(); });
}

void UIWinScreen::OnDestroy() {
    if (Engine::UI::Button* b = _continueButton.Get()) b->onClick.Unsubscribe(clickToken_);
}

void UIWinScreen::Show() {
    UIElement::Show();
    if (Engine::UI::Button* b = _continueButton.Get()) b->gameObject().SetActive(false);
    const SettingsFacade* s = SettingsFacade::Instance();
    pendingButton_.Stop();
    pendingButton_ = ComponentExtensions::CallWithDelay(
        this, [this] { ShowContinueButton(); }, s ? s->JuiceSettings().WinScreen().ContinueButtonDelay : 0.0f);
}

void UIWinScreen::ShowContinueButton() {
    if (Engine::UI::Button* b = _continueButton.Get()) b->gameObject().SetActive(true);
}

void UIWinScreen::OnBtnClick() {
    HapticManager::Play(HapticTypes::LightImpact);
    OnEndHideAnim();
}

void UIWinScreen::OnEndHideAnim() {
    gameObject().SetActive(false);
    if (UIManager* ui = UIManager::Instance.Get()) ui->OnEndScreenBtnClick();
}
