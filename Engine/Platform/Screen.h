#pragma once
// The size of the game's screen as the game sees it. Positions on the screen
// are in screen pixels with the origin at the top-left corner of the game's
// area and y growing downward, the same as pointer positions, PNG screenshots
// and the `tap X Y` script command. The game's area is the window, or the
// part of it the letterbox leaves when the window has a shape the game is not
// laid out for (see Letterbox). The platform sets the sizes when the window
// opens or changes; headless runs keep the portrait default of 540 x 960.
#include "Engine/Math/Math.h"

namespace Engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Drawable pixels per window pixel (2 on a high-density display).
    static float dpiScale() { return dpiScale_; }

    // Platform only. Sizes below one pixel are raised to one so that the
    // camera's aspect ratio stays defined.
    static void SetSize(int w, int h) {
        width_ = w < 1 ? 1 : w;
        height_ = h < 1 ? 1 : h;
    }
    static void SetDpiScale(float s) { dpiScale_ = s > 0 ? s : 1.0f; }

    // The whole window in window pixels and where the game's area starts in
    // it; the letterbox bars fill the rest.
    static int windowWidth() { return windowWidth_; }
    static int windowHeight() { return windowHeight_; }
    static Vector2Int areaOrigin() { return {areaX_, areaY_}; }
    static void SetWindow(int w, int h, int areaX, int areaY) {
        windowWidth_ = w < 1 ? 1 : w;
        windowHeight_ = h < 1 ? 1 : h;
        areaX_ = areaX;
        areaY_ = areaY;
    }
    // A point in window pixels (a platform pointer event) in screen pixels.
    static Vector2 FromWindow(Vector2 p) {
        return {p.x - static_cast<float>(areaX_), p.y - static_cast<float>(areaY_)};
    }

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // Back to the default size (a new run, a new test).
    static void Reset() {
        width_ = kDefaultWidth;
        height_ = kDefaultHeight;
        dpiScale_ = 1.0f;
        windowWidth_ = kDefaultWidth;
        windowHeight_ = kDefaultHeight;
        areaX_ = areaY_ = 0;
    }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpiScale_ = 1.0f;
    static inline int windowWidth_ = kDefaultWidth;
    static inline int windowHeight_ = kDefaultHeight;
    static inline int areaX_ = 0, areaY_ = 0;
};

}  // namespace Engine
