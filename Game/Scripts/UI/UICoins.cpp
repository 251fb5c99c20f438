#include "Game/Scripts/UI/UICoins.h"

#include <string>

#include "Game/Scripts/Core/PlayerPrefsManager.h"

void UICoins::UpdateText() {
    if (Engine::UI::Text* t = _textCoinsCnt.Get()) t->text = std::to_string(PlayerPrefsManager::Coins());
}
