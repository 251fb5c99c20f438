#pragma once
// One raw happening from a device, as a backend reports it. Positions are in
// window pixels, origin at the top-left corner, y growing downward.
#include <cstdint>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/PadButton.h"
#include "Engine/Math/Math.h"

namespace Engine {

struct InputEvent {
    enum class Type : uint8_t {
        PointerDown,    // button, position
        PointerUp,      // button, position
        PointerMove,    // position
        TouchBegan,     // fingerId, position
        TouchMoved,     // fingerId, position
        TouchEnded,     // fingerId, position
        TouchCanceled,  // fingerId, position
        KeyDown,        // key
        KeyUp,          // key
        PadDown,        // button (a PadButton)
        PadUp,          // button (a PadButton)
    };

    Type type = Type::PointerMove;
    int button = 0;  // 0 primary (left), 1 secondary (right), 2 middle
    int fingerId = 0;
    KeyCode key = KeyCode::None;
    Vector2 position;
    // Made by the game itself (a key press standing in for a tap), not by a
    // device: it does not count as the player using the mouse or a finger.
    bool synthetic = false;

    static InputEvent PointerDown(int button, Vector2 p) { return {Type::PointerDown, button, 0, KeyCode::None, p}; }
    static InputEvent PointerUp(int button, Vector2 p) { return {Type::PointerUp, button, 0, KeyCode::None, p}; }
    static InputEvent PointerMove(Vector2 p) { return {Type::PointerMove, 0, 0, KeyCode::None, p}; }
    static InputEvent TouchEvent(Type t, int finger, Vector2 p) { return {t, 0, finger, KeyCode::None, p}; }
    static InputEvent Key(bool down, KeyCode k) { return {down ? Type::KeyDown : Type::KeyUp, 0, 0, k, {}}; }
    static InputEvent Pad(bool down, PadButton b) {
        return {down ? Type::PadDown : Type::PadUp, static_cast<int>(b), 0, KeyCode::None, {}};
    }
};

}  // namespace Engine
