#include "Game/Scripts/UI/Tutorial.h"

#include "Game/Scripts/Gameplay/Player.h"

void Tutorial::InitTurorial() {
    _stageNum = 0;
    if (Player* p = Player::Instance.Get()) p->UnLockInputs();
}

void Tutorial::ProgressStageTap() { ++_stageNum; }
