#pragma once
// The overlays of a tutorial level's stages, made from its level file: each
// stage dims the screen except a round cut-out over what it points at (a
// vehicle on a cell, a booster button or a named screen element), shows a
// bobbing hand and its text on a card. A stage about a booster puts the
// booster's grant button in the cut-out; any other stage a tap area that
// moves the guide on without keeping the tap from the board (over a screen
// button, the button itself takes the press: SkipTutorialHint).
#include <string>
#include <vector>

#include "Game/Scripts/Levels/LevelFile.h"

namespace Engine {
class GameObject;
}
class Tutorial;

class TutorialStages {
public:
    // How many of a booster the tutorial's grant button hands out.
    static constexpr int kGrantAmount = 1;

    // Replaces the tutorial's stages (their overlays go under its object,
    // which sits on a canvas). `level` is the level the stages belong to.
    static void Build(Tutorial& tutorial, const std::vector<LevelFile::TutorialStage>& stages,
                      const Engine::GameObject& level);

    // Breaks `text` into lines of about `lineLength` characters, between words.
    static std::string Wrap(const std::string& text, size_t lineLength);
};
