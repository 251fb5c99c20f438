#pragma once
// What the player is doing this frame: the primary pointer (mouse or first
// finger), every touch and the keyboard. The game only reads it; the frame
// loop calls BeginFrame once at the start of each frame (its input phase),
// which turns what the backend queued since the previous frame into this
// frame's state.
//
// No tap is ever lost, however short: a button, key or finger changes at most
// once a frame. When a press and its release arrive within one frame, the
// press is seen this frame and the release (and whatever came after it) in the
// next. Likewise pointer and finger moves that follow a press wait one frame,
// so the frame of the press sees the position where it happened.
//
// Positions are in window pixels, origin at the top-left corner of the window,
// y growing downward, the same as `tap X Y` in a script and PNG screenshots.
#include <array>
#include <vector>

#include "Engine/Input/IInputBackend.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/PadButton.h"
#include "Engine/Input/Touch.h"
#include "Engine/Math/Math.h"

namespace Engine {

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // Pointer buttons: 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static bool GetMouseButton(int button);      // is held
    static Vector2 mousePosition() { return mousePosition_; }

    // Fingers on the screen, in the order they went down; a touch that ended
    // or was cancelled is listed in that frame and gone in the next.
    static int touchCount() { return static_cast<int>(touches_.size()); }
    // Index 0 .. touchCount()-1; an index out of range reads a default touch.
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    // Game controller buttons, of any attached pad.
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    static bool GetPadButton(PadButton button);

    // The mouse or a finger did something this frame (pressed, released,
    // moved): taps the game makes itself (InjectTap) do not count.
    static bool pointerUsedThisFrame() { return pointerUsed_; }
    // A press and release of the primary pointer at a window point, as if
    // the player tapped there: the press in the next frame, the release in
    // the one after. Keyboard and gamepad play press what they highlight
    // this way, so every tap takes the same path.
    static void InjectTap(Vector2 position);

    // A key or a pointer button went down this frame.
    static bool anyKeyDown() { return anyKeyDown_; }
    // A key or a pointer button is held.
    static bool anyKey();

    // The backend is not owned; it detaches itself when destroyed. Null
    // leaves the state as it is and stops new events.
    static void SetBackend(IInputBackend* backend) { backend_ = backend; }
    static IInputBackend* backend() { return backend_; }

    // Frame loop only.
    static void BeginFrame();
    // Forgets every state, every queued event and the backend (a new run, a new test).
    static void Reset();

private:
    struct Switch {
        bool held, down, up, changed;  // zeroed by the {} below
        // Takes a press or release; false when this switch already changed
        // this frame, so the event waits for the next one.
        bool Take(bool pressed) {
            if (held == pressed) return true;
            if (changed) return false;
            held = pressed;
            (pressed ? down : up) = true;
            changed = true;
            return true;
        }
    };
    // False when the event must wait for the next frame.
    static bool Apply(const InputEvent& e);
    static bool ApplyTouch(const InputEvent& e);

    static inline IInputBackend* backend_ = nullptr;
    static inline std::vector<InputEvent> queued_;
    static inline std::array<Switch, kMouseButtons> buttons_{};
    static inline std::array<Switch, kKeyCodeCount> keys_{};
    static inline std::array<Switch, kPadButtonCount> pads_{};
    static inline bool pointerUsed_ = false;
    static inline Vector2 mousePosition_{};
    static inline bool pointerChanged_ = false;
    static inline bool anyKeyDown_ = false;
    static inline std::vector<Touch> touches_;
    static inline std::vector<bool> touchChanged_;  // parallel to touches_
};

}  // namespace Engine
