#pragma once
// One finger on the screen as the game sees it in one frame. Positions are in
// window pixels, origin at the top-left corner, y growing downward.
#include "Engine/Math/Math.h"

namespace Engine {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it is down and did not move this frame
    Ended,       // it was lifted this frame; the touch is gone next frame
    Canceled,    // the system took it away (a call, a gesture); gone next frame
};

struct Touch {
    // Small and stable while the finger is down: the lowest number not used
    // by another finger at the moment it went down.
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
