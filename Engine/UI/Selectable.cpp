/*
 * Checks the widget's own flag and state before asking the canvas groups.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/UI/CanvasGroup.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace Engine::UI
