#pragma once
// The win screen's reward counter as the moves-to-coins timeline uses it:
// where its amount sits on screen, one step up by five, and its move to its
// final place. The counter's own look and coin shower are built on this.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class UIWinScreenCoins : public Engine::Component {
public:
    static constexpr int kIncrement = 5;

    // The amount's place on screen, in window pixels (bottom left origin).
    virtual Engine::Vector3 AmountLocation() const;
    virtual void IncrementAmount();
    virtual Engine::Tween MoveToFinalPosition();

    int shownAmount() const { return shownAmount_; }
    void SetShownAmount(int amount) { shownAmount_ = amount; }

private:
    int shownAmount_ = 0;
};
