#include "Game/Scripts/UI/RestartButton.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"

void RestartButton::RestartLevel() {
    // Once the level is won or lost its end screen is on the way: a restart
    // then would throw a win away before it is counted (and a loss has its
    // own Try Again).
    if (const Level* level = Level::Instance.Get(); level && level->_levelEnded) return;
    if (GameManager* gm = GameManager::Instance.Get()) gm->Restart();
}
