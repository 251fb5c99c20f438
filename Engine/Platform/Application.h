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

    // The game asks to end the run (the player chose to quit); the program
    // ends after the frame in which it was asked, as when the window closes.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Back to the defaults (a new run, a new test).
    static void Reset() {
        quitRequested_ = false;
        targetFrameRate_ = 0;
        orientation_ = ScreenOrientation::Portrait;
    }

private:
    static inline int targetFrameRate_ = 0;
    static inline bool quitRequested_ = false;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace Engine
