/*
 * Switches an element on and off around its two lists of animations. Show stops any waiting
 * switch-off and activates the object before the in list plays, while Hide plays the out list and,
 * when there is a delay, leaves the switch-off to a routine. isShown_ flips at once on either
 * path, so it can be false while the object is still on.
 */
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"

namespace {
void PlayAll(const std::vector<Engine::Ref<TweenAnimationBase>>& list) {
    // Copies of the handles: an animation may change the lists it sits in.
    std::vector<Engine::Ref<TweenAnimationBase>> copy = list;
    for (const auto& a : copy)
        if (TweenAnimationBase* anim = a.Get()) anim->Play();
}
}  // namespace

void TweenAnimatedUIElement::CancelPendingHides() {
    for (Engine::RoutineHandle& h : pendingHides_) h.Stop();
    pendingHides_.clear();
}

Engine::Routine TweenAnimatedUIElement::DeactivateAfterDelay(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    UIElement::Hide();
}

void TweenAnimatedUIElement::Show() {
    if (isShown_) return;
    CancelPendingHides();
    UIElement::Show();
    isShown_ = true;
    PlayAll(_inAnimations);
    OnShow();
}

void TweenAnimatedUIElement::Hide() {
    isShown_ = false;
    PlayAll(_outAnimations);
    if (_hideDelay <= 0) {
        UIElement::Hide();
    } else if (gameObject().activeInHierarchy()) {
        // Hide does not check for repeats, so several waits can be queued; finished handles are
        // dropped here to keep the list from growing.
        std::erase_if(pendingHides_, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
        pendingHides_.push_back(StartRoutine(DeactivateAfterDelay(_hideDelay)));
    }
    OnHide();
}

void TweenAnimatedUIElement::InstantHide() {
    isShown_ = false;
    UIElement::Hide();
    OnHide();
}
