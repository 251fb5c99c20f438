/*
 * Works out the game's rectangle inside the window and passes it to Screen. Apply relies on Fit
 * for size and offset, and both raise a window side of zero to one pixel, which keeps the aspect
 * division valid.
 */
#include "Engine/Platform/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Screen.h"

namespace Engine {

Letterbox::Area Letterbox::Fit(Vector2Int window) {
    const int ww = std::max(1, window.x), wh = std::max(1, window.y);
    const float aspect = static_cast<float>(ww) / static_cast<float>(wh);
    Area a{0, 0, ww, wh};
    if (aspect > kWidest) {
        // Too wide: full height, bars left and right.
        a.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(wh) * kWidest)), 1, ww);
    } else if (aspect < kNarrowest) {
        // Too tall: full width, bars above and below.
        a.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(ww) / kNarrowest)), 1, wh);
    }
    // A 1600 by 900 window gives a width of 506 and x = 547. An odd remainder leaves the extra
    // pixel on the right or bottom.
    a.x = (ww - a.width) / 2;
    a.y = (wh - a.height) / 2;
    return a;
}

void Letterbox::Apply(Vector2Int window, Vector2Int drawable) {
    const Area a = Fit(window);
    Screen::SetSize(a.width, a.height);
    Screen::SetWindow(std::max(1, window.x), std::max(1, window.y), a.x, a.y);
    Screen::SetDpiScale(window.x > 0 && drawable.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x)
                                                       : 1.0f);
}

}  // namespace Engine
