#include "Game/Scripts/Core/MovesTracker.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

void MovesTracker::Start() {
    _cheats = EzCheats::Instance;
    if (EzCheats* cheats = _cheats.Get()) {
        cheatToken_ = cheats->UnlimitedMovesUpdated.Subscribe([this](bool v) { UpdateUnlimitedMoves(v); });
        UpdateUnlimitedMoves(cheats->UnlimitedMoves());
    }
}

void MovesTracker::OnDestroy() {
    if (EzCheats* cheats = _cheats.Get()) cheats->UnlimitedMovesUpdated.Unsubscribe(cheatToken_);
}

bool MovesTracker::CheatSaysUnlimited() const {
    // Read on every move: the switch may flip at any time.
    EzCheats* cheats = _cheats.Get();
    return cheats && cheats->UnlimitedMoves();
}

void MovesTracker::InitForLevel(int moves, bool movesEnabled, bool movesUnlimited) {
    _movesLeft = moves;
    _levelIsOver = false;
    if (UIMovesTracker* ui = _uiMovesTracker.Get()) {
        ui->Initialize(moves);
        // A budget that is not counted has no number to show ("-1"), unless
        // the counter shows its unlimited sign.
        ui->UpdateVisibility(movesEnabled && (moves >= 0 || movesUnlimited));
        ui->UpdateUnlimitedMoves(movesUnlimited);
        ui->UpdateMovesLeft(moves, false);
    }
}

void MovesTracker::MoveStarted() {
    if (_movesLeft < 0 || _levelIsOver || CheatSaysUnlimited()) return;
    _movesLeft -= 1;
    if (UIMovesTracker* ui = _uiMovesTracker.Get()) ui->UpdateMovesLeft(_movesLeft, false);
}

void MovesTracker::MoveFinished() {
    if (_movesLeft < 0 || _levelIsOver || CheatSaysUnlimited() || _movesLeft != 0) return;
    // The last move may have won the level; then there is nothing to lose.
    GameManager* gm = GameManager::Instance.Get();
    Level* level = gm ? gm->CurLevel() : nullptr;
    if (level && level->CompleteWithVictory()) return;
    _levelIsOver = true;
    ActionExtensions::SafeInvoke(NoMovesLeftEvent);
}

void MovesTracker::UpdateUnlimitedMoves(bool value) {
    _unlimitedMovesFromCheats = value;
    if (UIMovesTracker* ui = _uiMovesTracker.Get()) ui->UpdateUnlimitedMoves(_unlimitedMovesForLevel || value);
}

Engine::Tween MovesTracker::InitiateVictorySequence() {
    Engine::Sequence s = Engine::Sequence::Create();
    if (UIMovesTracker* ui = _uiMovesTracker.Get()) s.Append(ui->MoveToVictoryScreenLocation());
    return s;
}

Engine::Tween MovesTracker::InitiateDefeatSequence(std::function<void()> onComplete) {
    Engine::Sequence s = Engine::Sequence::Create();
    Engine::Ref<UIMovesTracker> ui = _uiMovesTracker;
    s.AppendCallback([ui, onComplete = std::move(onComplete)] {
        if (UIMovesTracker* u = ui.Get()) u->StartDefeatAnimation(onComplete);
    });
    return s;
}

Engine::Sequence MovesTracker::ConvertMovesToCoins(UIWinScreenCoins* coins, std::function<void(int)> onComplete) {
    Engine::Sequence s = Engine::Sequence::Create();
    const int m = _movesLeft;
    UIMovesTracker* ui = _uiMovesTracker.Get();
    Engine::Ref<UIWinScreenCoins> coinsRef = coins;
    for (int i = 0; i < m; ++i) {
        if (ui && coins) s.Append(ui->GetConsumedByCoinsCounter(coins->AmountLocation(), i));
        s.AppendCallback([coinsRef] {
            if (UIWinScreenCoins* c = coinsRef.Get()) c->IncrementAmount();
        });
        if (i != m - 1 && ui) s.Append(ui->NewText(m - i - 1, i));
    }
    if (ui) s.Append(ui->HideTitle());
    if (coins) s.Append(coins->MoveToFinalPosition());
    s.OnComplete([onComplete = std::move(onComplete), m] { ActionExtensions::SafeInvoke<int>(onComplete, m); });
    return s;
}
