/*
 * Awake caches the animator of the same object; a click restarts its state and plays the haptic
 * even without an animator.
 */
#include "Game/Scripts/UI/UIButtonSkin.h"

#include "Engine/Animation/Animator.h"
#include "Game/Scripts/Core/HapticManager.h"

void UIButtonSkin::Awake() { m_animator = GetComponent<Engine::Animator>(); }

void UIButtonSkin::OnBtnClick() {
    if (Engine::Animator* a = m_animator.Get()) a->Play(kState, 0, 0);
    HapticManager::Play(HapticTypes::MediumImpact);
}
