/*
 * Selects the left-to-right axis for the layout that LayoutGroup carries out.
 */
#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    bool vertical() const override { return false; }
};

}  // namespace Engine::UI
