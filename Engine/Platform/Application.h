#pragma once
// What the game asks of the running program: how many frames a second to
// draw and which way the screen is held. A windowed run holds itself to the
// target frame rate; headless runs step at their fixed rate regardless.
namespace Engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown, AutoRotation };

class Application {
public:
    // 0 or less: the platform's default.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static ScreenOrientation orientation() { return orientation_; }
    static void SetOrientation(ScreenOrientation o) { orientation_ = o; }

    // Back to the defaults (a new run, a new test).
    static void Reset() {
        targetFrameRate_ = 0;
        orientation_ = ScreenOrientation::Portrait;
    }

private:
    static inline int targetFrameRate_ = 0;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace Engine
