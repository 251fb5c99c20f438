#pragma once
// Draws the open cheat menu with immediate-mode widgets over its panel and
// hands every click and edit straight back to the menu's controls. Reads the
// menu anew each frame; draws nothing while the menu is closed.
class EzCheatsImGuiView {
public:
    // Between the widget layer's frame start and end.
    static void Draw();
};
