#pragma once
// The moves counter as the moves budget drives it: told the budget, its
// visibility, the unlimited look and every new count, and asked for the
// pieces of the end-of-level timelines. The counter's look is built on this;
// until then the pieces are empty steps, so the timelines keep their order.
#include <functional>

#include "Engine/Math/Math.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UIMovesTracker : public TweenAnimatedUIElement {
public:
    virtual void Initialize(int initMoves);
    virtual void UpdateVisibility(bool visible);
    virtual void UpdateUnlimitedMoves(bool unlimitedMoves);
    virtual void UpdateMovesLeft(int movesLeft, bool firstUpdate);
    virtual Engine::Tween MoveToVictoryScreenLocation();
    virtual void StartDefeatAnimation(std::function<void()> onComplete);
    virtual Engine::Tween GetConsumedByCoinsCounter(Engine::Vector3 counterAmountPosition, int iteration);
    virtual Engine::Tween NewText(int newMovesLeft, int iteration);
    virtual Engine::Tween HideTitle();

    // What the counter was told last.
    int shownMoves() const { return shownMoves_; }
    bool visible() const { return visible_; }
    bool unlimited() const { return unlimited_; }

private:
    int shownMoves_ = 0;
    bool visible_ = true;
    bool unlimited_ = false;
};
