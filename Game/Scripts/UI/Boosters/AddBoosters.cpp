/*
 * Wires a button's click to a booster grant, subscribing with this component as owner so that
 * OnDestroy can take the handler off again.
 */
#include "Game/Scripts/UI/Boosters/AddBoosters.h"

#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/Tutorial.h"

void AddBoosters::Awake() {
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* b = _button.Get()) b->onClick.Subscribe([this] { AddBooster(); }, this);
}

void AddBoosters::OnDestroy() {
    if (Engine::UI::Button* b = _button.Get()) b->onClick.UnsubscribeOwner(this);
}

void AddBoosters::AddBooster() {
    UIBoosters* boosters = UIBoosters::Instance.Get();
    if (Tutorial* tutorial = Tutorial::Instance.Get()) {
        // Must come before the grant below: unlocking sets the held count to 0, so adding 2 leaves
        // exactly 2.
        if (boosters) boosters->UnlockBooster(_boosterType);
        tutorial->ProgressStageTap();
    }
    if (boosters) boosters->AddBooster(_boosterType, _addAmount);
}
