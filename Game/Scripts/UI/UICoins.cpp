#include "Game/Scripts/UI/UICoins.h"

#include <string>

#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"

void UICoins::Show() {
    TweenAnimatedUIElement::Show();
    UIManager* ui = UIManager::Instance.Get();
    if (!ui || ui->NextState() != UIState::Finish) UpdateText();
}

void UICoins::UpdateText() {
    if (Engine::UI::Text* t = _textCoinsCnt.Get()) t->text = std::to_string(PlayerPrefsManager::Coins());
}
