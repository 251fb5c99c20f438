#pragma once
// The upgrade panel as the game flow sees it: redraw after the balance or
// the saved values changed. Its prices, states and purchase are built on this.
#include "Game/Scripts/Core/UIElement.h"

class UIUpgrade : public UIElement {
public:
    virtual void UpdateVisual() {}
};
