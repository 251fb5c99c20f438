/*
 * Sends the three pointer callbacks through Relay, so the enabled and listener checks stand in one
 * place; the pointer's event data is dropped.
 */
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"

void CustomizableButton::Relay(Engine::Event<>& event) {
    if (enabled() && event.HasListeners()) event.Raise();
}

void CustomizableButton::OnPointerDown(const Engine::UI::PointerEventData&) { Relay(PointerDownEvent); }

void CustomizableButton::OnPointerUp(const Engine::UI::PointerEventData&) { Relay(PointerUpEvent); }

void CustomizableButton::OnPointerExit(const Engine::UI::PointerEventData&) { Relay(PointerExitEvent); }
