#pragma once
// A screen element that plays short animations as it shows and hides. A
// hide keeps the object on for `_hideDelay` seconds of game time so the out
// animations can be seen, then switches it off. Showing the element again
// while that switch-off is still waiting cancels it, so an element that
// counts as shown is never switched off behind its owner's back.
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

class TweenAnimatedUIElement : public UIElement {
public:
    float _hideDelay = 0.3f;
    std::vector<Engine::Ref<TweenAnimationBase>> _inAnimations;
    std::vector<Engine::Ref<TweenAnimationBase>> _outAnimations;

    bool IsShown() const { return isShown_; }

    void Show() override;
    void Hide() override;
    // Gone at once: no animation, no delay.
    void InstantHide();

private:
    Engine::Routine DeactivateAfterDelay(float seconds);
    void CancelPendingHides();

    bool isShown_ = false;
    std::vector<Engine::RoutineHandle> pendingHides_;
};
