#include "Game/Scripts/UI/FlowListeners.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UINoMovesBanner.h"
#include "Game/Scripts/UI/UIUpgrade.h"

namespace {

void AttachAll() {
    // The panel of the game scene, unless the level brought its own.
    Level::GoalsPanelWanted.Subscribe(
        [](Level& level) { level._uiGoals = level.gameObject().scene().FindObjectOfType<UIGoals>(true); });
    Level::GoalProgressed.Subscribe([](Level& level, const std::shared_ptr<LevelGoal>& goal, int count) {
        if (UIGoals* ui = level._uiGoals.Get()) ui->UpdateProgress(goal, count);
    });
    Level::GuideStarting.Subscribe([](bool& taken) {
        if (Tutorial* tutorial = Tutorial::Instance.Get()) {
            tutorial->InitTurorial();
            taken = true;
        }
    });
    Level::NoMovesLeftShown.Subscribe(&UINoMovesBanner::FlashInScene);
    Level::LevelRemoved.Subscribe([] {
        if (UIBoosters* boosters = UIBoosters::Instance.Get()) boosters->ResetOnRestart();
    });
    GameManager::CoinsChanged.Subscribe([] {
        if (UICoins* coins = UICoins::Instance.Get()) coins->UpdateText();
    });
    GameManager::UpgradeChanged.Subscribe([] {
        if (UIManager* ui = UIManager::Instance.Get())
            if (UIUpgrade* upgrade = ui->ElementByType<UIUpgrade>()) upgrade->UpdateVisual();
    });
}

}  // namespace

void FlowListeners::Attach() {
    static const bool attached = (AttachAll(), true);
    (void)attached;
}
