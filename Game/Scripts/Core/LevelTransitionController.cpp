/*
 * Runs one animator through cover and uncover around a single stored callback. ShowScreen stores
 * the callback and restarts the show state; the captor's event, subscribed to in Awake, later
 * consumes it. A cover played with nothing stored, like the one from Start, ends without further
 * effect.
 */
#include "Game/Scripts/Core/LevelTransitionController.h"

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"
#include "Game/Scripts/Core/UIManager.h"

void LevelTransitionController::Awake() {
    Instance = this;
    if (LevelTransitionEventCaptor* captor = _eventCaptor.Get()) {
        // Kept apart from _eventCaptor so that OnDestroy hands the token back to the very event
        // that issued it.
        subscribedTo_ = captor;
        token_ = captor->ShowWithoutLogoCompleteEvent.Subscribe([this] { OnShowWithoutLogoComplete(); });
    }
}

void LevelTransitionController::OnDestroy() {
    if (LevelTransitionEventCaptor* captor = subscribedTo_.Get()) captor->ShowWithoutLogoCompleteEvent.Unsubscribe(token_);
}

void LevelTransitionController::Start() { PlayShow(); }

void LevelTransitionController::PlayShow() {
    if (Engine::Animator* anim = _screenAnimator.Get()) anim->Play(kShowState, 0, 0);
}

void LevelTransitionController::ShowScreen(std::function<void()> onComplete) {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeState(UIState::LoadingScreen);
    _onShowWithoutLogoCompleteAction = std::move(onComplete);
    // A hide trigger left over from an earlier HideScreen would otherwise uncover the screen right
    // after this cover.
    if (Engine::Animator* anim = _screenAnimator.Get()) anim->ResetTrigger(kHideTrigger);
    PlayShow();
}

void LevelTransitionController::HideScreen() {
    if (Engine::Animator* anim = _screenAnimator.Get()) anim->SetTrigger(kHideTrigger);
}

void LevelTransitionController::OnShowWithoutLogoComplete() {
    // Cleared before it runs: the callback may ask for the next cover.
    std::function<void()> action = std::move(_onShowWithoutLogoCompleteAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onShowWithoutLogoCompleteAction = nullptr;
    if (action) action();
}
