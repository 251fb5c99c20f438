/*
 * Advances the tutorial from a press on the hint or from a click on the button under it. Update
 * keeps choosing between the two by switching the hint image's raycastTarget.
 */
#include "Game/Scripts/UI/SkipTutorialHint.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Game/Scripts/Boosters/BoosterButton.h"
#include "Game/Scripts/UI/Tutorial.h"

void SkipTutorialHint::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (Tutorial* tutorial = _tutorial.Get()) tutorial->ProgressStageTap();
}

void SkipTutorialHint::PressThrough(Engine::UI::Button* button) {
    // Dropping the old subscription first keeps a repeated call from advancing two stages per
    // click.
    if (Engine::UI::Button* old = button_.Get()) old->onClick.UnsubscribeOwner(this);
    button_ = button;
    if (button)
        button->onClick.Subscribe(
            [this] {
                // Only while this hint's stage is the one on show.
                if (Tutorial* tutorial = _tutorial.Get(); tutorial && gameObject().activeInHierarchy())
                    tutorial->ProgressStageTap();
            },
            this);
    // Sets raycastTarget now instead of at the next frame.
    Update();
}

bool SkipTutorialHint::PassesPressOn() const {
    const Engine::UI::Button* button = button_.Get();
    if (!button || !button->IsInteractable()) return false;
    // A button without a BoosterButton needs only to be interactable.
    const auto* booster = button->gameObject().GetComponent<BoosterButton>();
    return !booster || !booster->IsLocked();
}

void SkipTutorialHint::Update() {
    if (!button_) return;
    if (auto* image = gameObject().GetComponent<Engine::UI::Image>()) image->raycastTarget = !PassesPressOn();
}

void SkipTutorialHint::OnDestroy() {
    // The click handler captures this, so it must not outlive the hint.
    if (Engine::UI::Button* button = button_.Get()) button->onClick.UnsubscribeOwner(this);
}
