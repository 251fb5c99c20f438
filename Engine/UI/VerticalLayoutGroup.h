/*
 * Selects the vertical case of the shared LayoutGroup code through one override.
 */
#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public LayoutGroup {
protected:
    bool vertical() const override { return true; }
};

}  // namespace Engine::UI
