#pragma once
// A plain label with the level's number, counting the tutorials too: the
// first level of the game is Level 1.
#include <string>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UILevelIndicator : public TweenAnimatedUIElement {
public:
    Engine::Ref<Engine::UI::Text> _text;
    std::string _textFormat = "Level {0}";

    void Show() override;
};
