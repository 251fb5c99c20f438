/*
 * Runs the lose screen from its showing to the restart. Show resets the screen, hides retry and
 * starts a routine that brings the button in. A press only starts the hide animations; the restart
 * waits for the animator's end event, which calls OnEndHideAnim. closing_ is set by the press and
 * cleared by Show, so further presses in between are dropped.
 */
#include "Game/Scripts/UI/UILoseScreen.h"

#include "Game/Scripts/Core/Level.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"

void UILoseScreen::Awake() {
    if (Engine::UI::Button* button = _btnRetry.Get()) {
        // Remembered so that OnDestroy unsubscribes from this very button, even if _btnRetry
        // points to another one by then.
        subscribedButton_ = button;
        button->onClick.Subscribe([this] { OnBtnClick(); }, this);
    }
    endHide_.Listen(_animator.Get(), kEndHideEvent, [this] { OnEndHideAnim(); });
}

void UILoseScreen::OnDestroy() {
    if (Engine::UI::Button* button = subscribedButton_.Get()) button->onClick.UnsubscribeOwner(this);
    endHide_.Reset();
}

Engine::Animator* UILoseScreen::ButtonAnimator() const {
    Engine::UI::Button* button = _btnRetry.Get();
    return button ? button->gameObject().GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

void UILoseScreen::Show() {
    UIElement::Show();
    closing_ = false;
    if (Engine::Animator* animator = _animator.Get()) animator->Play(kShowState, 0, 0);
    if (Engine::UI::Button* button = _btnRetry.Get()) button->gameObject().SetActive(false);
    if (Engine::GameObject* moves = _textMoves.Get()) moves->SetActive(true);
    ShowReason();
    StartRoutine(Co_ShowRetryBtn());
}

void UILoseScreen::ShowReason() {
    struct Words {
        const char* title;
        const char* line1;
        const char* line2;
    };
    static constexpr Words kFull{"Out of Space!", "The parking is full", "and nobody can board."};
    static constexpr Words kStuck{"No Moves Left!", "No vehicle can leave", "and nobody can board."};
    static constexpr Words kBudget{"Out of Moves!", "Every move is spent", "before the board is clear."};
    const Level* level = Level::Instance.Get();
    const Level::LoseReason why = level ? level->GetLoseReason() : Level::LoseReason::TrayFull;
    // Without a level, or with a reason other than the two tested here, the full-parking words are
    // used.
    const Words& w = why == Level::LoseReason::NoMovesLeft ? kStuck : why == Level::LoseReason::OutOfMoves ? kBudget : kFull;
    if (Engine::UI::Text* t = _title.Get()) t->text = w.title;
    if (Engine::UI::Text* t = _reasonLine1.Get()) t->text = w.line1;
    if (Engine::UI::Text* t = _reasonLine2.Get()) t->text = w.line2;
}

Engine::Routine UILoseScreen::Co_ShowRetryBtn() {
    co_await Engine::WaitForSeconds{kRetryDelay};
    // Looked up after the wait, since the button may have gone in the meantime.
    Engine::UI::Button* button = _btnRetry.Get();
    if (!button) co_return;
    // Show left the button's object off, so it is switched on before its animator is asked to
    // play.
    button->gameObject().SetActive(true);
    if (Engine::Animator* animator = ButtonAnimator()) animator->Play("Show", 0, 0);
}

void UILoseScreen::OnBtnClick() {
    if (closing_) return;
    closing_ = true;
    HapticManager::Play(HapticTypes::LightImpact);
    if (Engine::Animator* animator = ButtonAnimator()) animator->Play("Hide", 0, 0);
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(kHideTrigger);
}

void UILoseScreen::OnEndHideAnim() {
    // Switching off comes before Restart, so whatever the restart does to this screen is not
    // undone here.
    gameObject().SetActive(false);
    if (GameManager* game = GameManager::Instance.Get()) game->Restart();
}
