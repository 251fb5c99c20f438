/*
 * Writes the level index plus one into the label before the in animations start, so index 0 reads
 * "Level 1".
 */
#include "Game/Scripts/UI/UILevelIndicator.h"

#include "Game/Scripts/Common/TextFormat.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

void UILevelIndicator::Show() {
    if (Engine::UI::Text* t = _text.Get()) t->text = TextFormat::Format(_textFormat, PlayerPrefsManager::LevelIndex() + 1);
    TweenAnimatedUIElement::Show();
}
