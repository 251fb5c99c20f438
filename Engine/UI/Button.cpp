/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace Engine::UI
