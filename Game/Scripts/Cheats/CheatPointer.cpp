/*
 * Turns touch or mouse input into a press state and a point, and moves a hand to that point.
 */
#include "Game/Scripts/Cheats/CheatPointer.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/RectTransform.h"

void CheatPointer::Track(bool& pressed, Engine::Vector2& windowPosition) {
    using Engine::Input;
    if (Input::touchCount() > 0) {
        const Engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began) pressed = true;
        if (touch.phase == Engine::TouchPhase::Ended) pressed = false;
        windowPosition = touch.position;
        return;
    }
    // A desktop has no touches: the mouse stands in for the finger.
    if (Input::GetMouseButtonDown(0)) pressed = true;
    // Tested after the press, so a click that goes down and up within one frame ends as released.
    if (Input::GetMouseButtonUp(0)) pressed = false;
    windowPosition = Input::mousePosition();
}

void CheatPointer::Place(Engine::UI::RectTransform& hand, Engine::Vector2 windowPosition) {
    // The y axis is flipped: on a screen 720 high, y 100 becomes 620.
    hand.SetPosition({windowPosition.x, static_cast<float>(Engine::Screen::height()) - windowPosition.y, 0});
}
