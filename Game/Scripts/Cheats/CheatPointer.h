#pragma once
// What the tap cursors read of the pointer each frame.
#include "Engine/Math/Math.h"

namespace Engine::UI {
class RectTransform;
}

class CheatPointer {
public:
    // Moves `pressed` on from the last frame's state: with a finger on the
    // screen, the first touch decides (one that began presses, one that
    // ended releases, any other phase keeps the state) and gives the
    // position; without one the mouse does the same with its primary button.
    // Positions are window pixels, top left origin.
    static void Track(bool& pressed, Engine::Vector2& windowPosition);
    // Puts the hand's pivot at that window point.
    static void Place(Engine::UI::RectTransform& hand, Engine::Vector2 windowPosition);
};
