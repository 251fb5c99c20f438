/*
 * Draws the coin balance on a label whose text doubles as the counter's own state. UpdateText
 * writes the saved balance, while ForceUpdateText reads the number back from the text and adds to
 * it, so the two can differ until the next UpdateText.
 */
#include "Game/Scripts/UI/UICoins.h"

#include <charconv>
#include <string>

#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/FlowListeners.h"

UICoins::UICoins() { FlowListeners::Attach(); }

void UICoins::Show() {
    TweenAnimatedUIElement::Show();
    UIManager* ui = UIManager::Instance.Get();
    if (!ui || ui->NextState() != UIState::Finish) UpdateText();
}

void UICoins::UpdateText() {
    ForceText(PlayerPrefsManager::Coins());
    if (UIBoosters* boosters = UIBoosters::Instance.Get()) boosters->UpdateBoostersAmounts();
}

void UICoins::ForceText(int value) {
    if (Engine::UI::Text* t = _textCoinsCnt.Get()) t->text = std::to_string(value);
}

int UICoins::Shown() const {
    const Engine::UI::Text* t = _textCoinsCnt.Get();
    // Stays 0 when the text does not start with a number; "120" gives 120, and an increment of 5
    // then makes the label "125".
    int shown = 0;
    if (t) std::from_chars(t->text.data(), t->text.data() + t->text.size(), shown);
    return shown;
}

void UICoins::ForceUpdateText(int increment) {
    Engine::UI::Text* t = _textCoinsCnt.Get();
    if (!t) return;
    t->text = std::to_string(Shown() + increment);
}
