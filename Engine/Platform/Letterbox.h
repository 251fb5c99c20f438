#pragma once
// Where the game sits inside its window. The game is laid out for portrait
// phones, from 9:16 to 9:21 (width over height); a window outside that range
// shows the game at the nearest of those shapes, centred, with bars on the
// two free sides, so the board and the screens never stretch. Inside the
// range the game fills the window.
#include "Engine/Math/Math.h"

namespace Engine {

struct Letterbox {
    // The widest and the narrowest shapes the game's screens are made for.
    static constexpr float kWidest = 9.0f / 16.0f;
    static constexpr float kNarrowest = 9.0f / 21.0f;

    // The game's rectangle in a window of `window` pixels: its top-left corner
    // and size, whole pixels, at least one pixel each way.
    struct Area {
        int x = 0, y = 0, width = 1, height = 1;
    };
    static Area Fit(Vector2Int window);

    // Lays the game out in a window of `window` pixels drawn through
    // `drawable` pixels (more on a high-density screen): the game's size,
    // its place in the window and the pixel density go to Screen.
    static void Apply(Vector2Int window, Vector2Int drawable);
};

}  // namespace Engine
