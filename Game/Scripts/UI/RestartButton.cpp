#include "Game/Scripts/UI/RestartButton.h"

#include "Game/Scripts/Core/GameManager.h"

void RestartButton::RestartLevel() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->Restart();
}
