/*
 * Subscribes the screens to the events of the level, the game manager and the moves tracker. The
 * handlers look for their screen when the event arrives and skip it when there is none, so the
 * flow can run without it. Timeline events pass a sequence by reference, and their handlers append
 * steps to it in the order in which they are to play. Attach may be called any number of times,
 * but the subscriptions are made once.
 */
#include "Game/Scripts/UI/FlowListeners.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UINoMovesBanner.h"
#include "Game/Scripts/UI/UIUpgrade.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

namespace {

void AttachAll() {
    // The panel of the game scene, unless the level brought its own.
    Level::GoalsPanelWanted.Subscribe(
        [](Level& level) { level._uiGoals = level.gameObject().scene().FindObjectOfType<UIGoals>(true); });
    Level::GoalProgressed.Subscribe([](Level& level, const std::shared_ptr<LevelGoal>& goal, int count) {
        if (UIGoals* ui = level._uiGoals.Get()) ui->UpdateProgress(goal, count);
    });
    // The flag is the answer to the sender: it turns true only after a tutorial was found and
    // started, and otherwise keeps the value it came with.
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

    // The moves counter named by the budget.
    MovesTracker::CounterSet.Subscribe([](MovesTracker& moves, int count, bool visible, bool unlimited) {
        if (UIMovesTracker* ui = moves._uiMovesTracker.Get()) {
            // Initialize goes first so that the three updates after it have the last word on
            // visibility, unlimited moves and the number.
            ui->Initialize(count);
            ui->UpdateVisibility(visible);
            ui->UpdateUnlimitedMoves(unlimited);
            ui->UpdateMovesLeft(count, false);
        }
    });
    MovesTracker::CounterChanged.Subscribe([](MovesTracker& moves, int left) {
        if (UIMovesTracker* ui = moves._uiMovesTracker.Get()) ui->UpdateMovesLeft(left, false);
    });
    MovesTracker::CounterUnlimited.Subscribe([](MovesTracker& moves, bool unlimited) {
        if (UIMovesTracker* ui = moves._uiMovesTracker.Get()) ui->UpdateUnlimitedMoves(unlimited);
    });
    MovesTracker::VictoryTimelineWanted.Subscribe([](MovesTracker& moves, Engine::Sequence& s) {
        if (UIMovesTracker* ui = moves._uiMovesTracker.Get()) s.Append(ui->MoveToVictoryScreenLocation());
    });
    MovesTracker::DefeatTimelineWanted.Subscribe(
        [](MovesTracker& moves, Engine::Sequence& s, std::function<void()> onComplete) {
            Engine::Ref<UIMovesTracker> ui = moves._uiMovesTracker;
            // The callback runs when the sequence reaches it, not now, so it holds a reference and
            // looks the counter up again in case it has gone by then.
            s.AppendCallback([ui, onComplete = std::move(onComplete)] {
                if (UIMovesTracker* u = ui.Get()) u->StartDefeatAnimation(onComplete);
            });
        });
    MovesTracker::CoinsTimelineWanted.Subscribe(
        [](MovesTracker& moves, UIWinScreenCoins* coins, Engine::Sequence& s, int m) {
            UIMovesTracker* ui = moves._uiMovesTracker.Get();
            Engine::Ref<UIWinScreenCoins> coinsRef = coins;
            // With m = 3 the steps are: move 0 consumed, coin added, text 2; move 1 consumed, coin
            // added, text 1; move 2 consumed, coin added. The last round sets no new text because
            // the title is hidden next. With m = 0 only the closing steps remain.
            for (int i = 0; i < m; ++i) {
                if (ui && coins) s.Append(ui->GetConsumedByCoinsCounter(coins->AmountLocation(), i));
                s.AppendCallback([coinsRef] {
                    if (UIWinScreenCoins* c = coinsRef.Get()) c->IncrementAmount();
                });
                if (i != m - 1 && ui) s.Append(ui->NewText(m - i - 1, i));
            }
            if (ui) s.Append(ui->HideTitle());
            if (coins) s.Append(coins->MoveToFinalPosition());
        });
}

}  // namespace

void FlowListeners::Attach() {
    // A local static is initialised once, on the first call; the comma expression runs AttachAll
    // and yields true, so later calls subscribe nothing twice.
    static const bool attached = (AttachAll(), true);
    (void)attached;
}
