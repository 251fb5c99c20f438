#include "Game/Scripts/UI/Boosters/UIBoosters.h"

#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/Player.h"

void UIBoosters::ResetBoosters() {
    _selectedBooster = BoosterType::None;
    if (Player* p = Player::Instance.Get()) p->_blockTaps = false;
}

void UIBoosters::ResetOnRestart() {
    Level* level = Level::Instance.Get();
    if (level && !level->_levelEnded)
        if (Player* p = Player::Instance.Get()) p->_blockTaps = false;
    _selectedBooster = BoosterType::None;
}
