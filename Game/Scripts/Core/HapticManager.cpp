/*
 * Turns haptic requests into the matching Taptic effect, whether code calls Play or the board
 * raises BoardHaptics::Requested. The board subscription is made on waking with this object as its
 * owner, and OnDestroy removes it by that owner.
 */
#include "Game/Scripts/Core/HapticManager.h"

#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/BoardHaptics.h"

void HapticManager::Awake() {
    Instance = this;
    BoardHaptics::Requested.Subscribe(
        [this](HapticTypes type) {
            // With two managers alive, the one registered last answers, so a request is not played
            // twice.
            if (Instance.Get() == this) Play(type);
        },
        this);
}

void HapticManager::OnDestroy() { BoardHaptics::Requested.UnsubscribeOwner(this); }

void HapticManager::Play(HapticTypes type) {
    if (!PlayerPrefsManager::HapticEnabled()) return;
    switch (type) {
        case HapticTypes::Selection: Selection(); break;
        case HapticTypes::Success: Success(); break;
        case HapticTypes::Warning: Warning(); break;
        case HapticTypes::Failure: Failure(); break;
        case HapticTypes::LightImpact: Light(); break;
        case HapticTypes::MediumImpact: Medium(); break;
        case HapticTypes::HeavyImpact: Heavy(); break;
        default: Default(); break;
    }
}
