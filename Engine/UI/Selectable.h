#pragma once
// Shared by the widgets the player operates (buttons, toggles, sliders):
// they react only while interactable themselves and no canvas group above
// says otherwise. A widget that does not react still catches the pointer.
#include "Engine/Scene/Component.h"

namespace Engine::UI {

class Selectable : public Component {
public:
    bool interactable = true;
    bool IsInteractable() const;
};

}  // namespace Engine::UI
