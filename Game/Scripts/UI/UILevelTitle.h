#pragma once
// The banner over play with the level's number, or "Bonus Level" / "Boss
// Level" in their own colours. On a tutorial level it reads "TUTORIAL" but
// does not come in by itself: it shows only if it already was.
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Core/LevelType.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UILevelTitle : public TweenAnimatedUIElement {
public:
    Engine::Ref<Engine::UI::Text> _titleText;
    Engine::Ref<Engine::UI::Image> _back;
    std::string _textFormat = "Level {0}";
    Engine::Color _textColor = Engine::Color::white();
    Engine::Color _backColor = Engine::Color::Hex(0x4a8df0);
    Engine::Color _bonusTextColor = Engine::Color::white();
    Engine::Color _bonusBackColor = Engine::Color::Hex(0x2fbf71);
    std::string _bonusLevelText = "Bonus Level";
    Engine::Color _bossTextColor = Engine::Color::white();
    Engine::Color _bossBackColor = Engine::Color::Hex(0xe23a4e);
    std::string _bossLevelText = "Boss Level";
    // Shown on bonus and boss levels only: the badge over the banner and
    // its picture (a star for a bonus, a crown for a boss).
    Engine::Ref<Engine::GameObject> _specialMarks;
    std::vector<Engine::Ref<Engine::UI::Image>> _specialMarkIcons;
    std::string _bonusMark, _bossMark;

    void Show() override;

    // The kind the title was last drawn for (None before any).
    LevelType ShownKind() const { return shownKind_; }

private:
    void Paint(const std::string& text, Engine::Color textColor, Engine::Color backColor);

    LevelType shownKind_ = LevelType::None;
};
