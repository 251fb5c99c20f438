#pragma once
// One opacity and two input switches for a widget and everything below it.
// Opacities multiply down the tree; a group with ignoreParentGroups starts
// afresh. Opacity never changes who receives the pointer (an invisible
// interface still catches taps, as the developers' hide switch relies on):
// blocksRaycasts off lets the pointer through the whole subtree, and
// interactable off keeps buttons below from reacting while they still catch
// the pointer.
#include "Engine/Scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the enabled groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace Engine::UI
