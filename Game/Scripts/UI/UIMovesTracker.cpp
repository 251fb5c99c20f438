#include "Game/Scripts/UI/UIMovesTracker.h"

#include "Engine/Tween/Sequence.h"

void UIMovesTracker::Initialize(int initMoves) { shownMoves_ = initMoves; }

void UIMovesTracker::UpdateVisibility(bool visible) { visible_ = visible; }

void UIMovesTracker::UpdateUnlimitedMoves(bool unlimitedMoves) { unlimited_ = unlimitedMoves; }

void UIMovesTracker::UpdateMovesLeft(int movesLeft, bool) { shownMoves_ = movesLeft; }

Engine::Tween UIMovesTracker::MoveToVictoryScreenLocation() { return Engine::Sequence::Create(); }

void UIMovesTracker::StartDefeatAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

Engine::Tween UIMovesTracker::GetConsumedByCoinsCounter(Engine::Vector3, int) { return Engine::Sequence::Create(); }

Engine::Tween UIMovesTracker::NewText(int newMovesLeft, int) {
    shownMoves_ = newMovesLeft;
    return Engine::Sequence::Create();
}

Engine::Tween UIMovesTracker::HideTitle() { return Engine::Sequence::Create(); }
