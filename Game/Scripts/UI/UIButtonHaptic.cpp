/*
 * A click flips the saved setting, then Refresh reads it back, so the picture follows the stored
 * value and switching off gives no tick.
 */
#include "Game/Scripts/UI/UIButtonHaptic.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"

void UIButtonHaptic::OnClickBtn() {
    PlayerPrefsManager::SetHapticEnabled(!PlayerPrefsManager::HapticEnabled());
    Refresh();
}

void UIButtonHaptic::Refresh() {
    const bool on = PlayerPrefsManager::HapticEnabled();
    if (Engine::GameObject* image = _hapticOnImage.Get()) image->SetActive(on);
    if (on) HapticManager::Play(HapticTypes::MediumImpact);
}
