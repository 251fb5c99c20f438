/*
 * Plays the text when asked or when the last-base event fires, with the subscription held under
 * this object as owner until OnDestroy.
 */
#include "Game/Scripts/UI/UIFlyText.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"

void UIFlyText::Awake() {
    Instance = this;
    BoardEvents::LastBaseLeft.Subscribe(
        [this] {
            // With several instances only the one that woke last reacts.
            if (Instance.Get() == this) Play();
        },
        this);
}

void UIFlyText::OnDestroy() { BoardEvents::LastBaseLeft.UnsubscribeOwner(this); }

void UIFlyText::Show() {
    UIElement::Show();
    if (Engine::Animator* a = _animator.Get()) a->gameObject().SetActive(false);
}

void UIFlyText::Play() {
    Engine::Animator* a = _animator.Get();
    if (!a) return;
    // Show leaves the animator's object off, so it is switched on before playing.
    if (!a->gameObject().activeInHierarchy()) a->gameObject().SetActive(true);
    a->Play(kState, 0, 0);
}
