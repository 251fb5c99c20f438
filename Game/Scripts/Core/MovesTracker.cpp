/*
 * Counts a level's moves in two steps, so the last move can play out before the loss is decided.
 * InitForLevel sets the budget, MoveStarted spends from it, and MoveFinished looks for zero and
 * raises NoMovesLeftEvent. Displays and end-screen timelines are reached through static events
 * that carry this tracker as the sender.
 */
#include "Game/Scripts/Core/MovesTracker.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

void MovesTracker::Start() {
    _cheats = EzCheats::Instance;
    if (EzCheats* cheats = _cheats.Get()) {
        cheatToken_ = cheats->UnlimitedMovesUpdated.Subscribe([this](bool v) { UpdateUnlimitedMoves(v); });
        // The switch may already be on before this subscription, so its present value is applied
        // as well.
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
    // Lets NoMovesLeftEvent be raised again for the new level.
    _levelIsOver = false;
    // A budget that is not counted has no number to show ("-1"), unless the
    // counter shows its unlimited sign.
    CounterSet.Raise(*this, moves, movesEnabled && (moves >= 0 || movesUnlimited), movesUnlimited);
}

void MovesTracker::MoveStarted() {
    if (_movesLeft < 0 || _levelIsOver || CheatSaysUnlimited()) return;
    _movesLeft -= 1;
    CounterChanged.Raise(*this, _movesLeft);
}

void MovesTracker::MoveFinished() {
    // From a budget of 2 played one move at a time, the first finish sees 1 and returns, the
    // second sees 0 and goes on.
    if (_movesLeft < 0 || _levelIsOver || CheatSaysUnlimited() || _movesLeft != 0) return;
    // The last move may have won the level; then there is nothing to lose.
    GameManager* gm = GameManager::Instance.Get();
    Level* level = gm ? gm->CurLevel() : nullptr;
    if (level && level->CompleteWithVictory()) return;
    // Set before the event goes out, so a listener that calls back into MoveFinished cannot raise
    // it twice.
    _levelIsOver = true;
    ActionExtensions::SafeInvoke(NoMovesLeftEvent);
}

void MovesTracker::UpdateUnlimitedMoves(bool value) {
    _unlimitedMovesFromCheats = value;
    // Either source is enough: switching the cheat off keeps the unlimited look when the level's
    // own flag is set.
    CounterUnlimited.Raise(*this, _unlimitedMovesForLevel || value);
}

Engine::Tween MovesTracker::InitiateVictorySequence() {
    Engine::Sequence s = Engine::Sequence::Create();
    // Listeners fill the sequence by reference before it is returned; with no listener the caller
    // gets it empty.
    VictoryTimelineWanted.Raise(*this, s);
    return s;
}

Engine::Tween MovesTracker::InitiateDefeatSequence(std::function<void()> onComplete) {
    Engine::Sequence s = Engine::Sequence::Create();
    DefeatTimelineWanted.Raise(*this, s, std::move(onComplete));
    return s;
}

Engine::Sequence MovesTracker::ConvertMovesToCoins(UIWinScreenCoins* coins, std::function<void(int)> onComplete) {
    Engine::Sequence s = Engine::Sequence::Create();
    // Copied once, so the timeline and the completion callback work with the same count even if
    // the budget changes meanwhile.
    const int m = _movesLeft;
    CoinsTimelineWanted.Raise(*this, coins, s, m);
    s.OnComplete([onComplete = std::move(onComplete), m] { ActionExtensions::SafeInvoke<int>(onComplete, m); });
    return s;
}
