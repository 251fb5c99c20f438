/*
 * Looks up the kind of the current level and paints the banner's text and colours to match before
 * showing it. Without a levels container the level counts as Common and is numbered by its index
 * plus one, so index 6 reads "Level 7". The tutorial case paints and returns without showing the
 * element.
 */
#include "Game/Scripts/UI/UILevelTitle.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Common/TextFormat.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

void UILevelTitle::Paint(const std::string& text, Engine::Color textColor, Engine::Color backColor) {
    if (Engine::UI::Text* t = _titleText.Get()) {
        t->text = text;
        t->color = textColor;
    }
    if (Engine::UI::Image* b = _back.Get()) b->color = backColor;
}

void UILevelTitle::Show() {
    const LevelsContainer* levels = LevelsContainer::Instance.Get();
    const int lvl = PlayerPrefsManager::LevelIndex();
    const LevelType kind = levels ? levels->TypeAt(lvl) : LevelType::Common;
    if (Engine::GameObject* marks = _specialMarks.Get()) {
        const bool special = kind == LevelType::Boss || kind == LevelType::Bonus;
        // Set ahead of the switch because some cases return early; a badge left on by a boss level
        // goes off here for a tutorial too.
        marks->SetActive(special);
        for (const auto& ref : _specialMarkIcons)
            if (Engine::UI::Image* icon = ref.Get()) icon->sprite = kind == LevelType::Boss ? _bossMark : _bonusMark;
    }
    switch (kind) {
        case LevelType::Tutorial:
            Paint("TUTORIAL", _textColor, _backColor);
            shownKind_ = kind;
            return;
        case LevelType::Boss: Paint(_bossLevelText, _bossTextColor, _bossBackColor); break;
        case LevelType::Bonus: Paint(_bonusLevelText, _bonusTextColor, _bonusBackColor); break;
        case LevelType::Common:
            Paint(TextFormat::Format(_textFormat, levels ? levels->DisplayNumber(lvl) : lvl + 1), _textColor,
                  _backColor);
            break;
        // Any other kind comes in with the text it had before, and shownKind_ keeps its old value.
        default: TweenAnimatedUIElement::Show(); return;
    }
    shownKind_ = kind;
    TweenAnimatedUIElement::Show();
}
