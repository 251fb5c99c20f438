#pragma once
// The size of the game's window as the game sees it. Positions on the screen
// are in window pixels with the origin at the top-left corner and y growing
// downward, the same as the platform's pointer events, PNG screenshots and the
// `tap X Y` script command. The platform sets the size when the window opens
// or changes; headless runs keep the portrait default of 540 x 960.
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

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // Back to the default size (a new run, a new test).
    static void Reset() {
        width_ = kDefaultWidth;
        height_ = kDefaultHeight;
        dpiScale_ = 1.0f;
    }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpiScale_ = 1.0f;
};

}  // namespace Engine
