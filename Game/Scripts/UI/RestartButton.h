#pragma once
// The round restart button of play: its click starts the current level again,
// while the level is still being played.
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class RestartButton : public TweenAnimatedUIElement {
public:
    void RestartLevel();
};
