#pragma once
// Input from the window system. The platform's event pump hands every SDL
// event to HandleEvent; the ones that are not input are ignored.
//
// The mouse is the primary pointer. Fingers are reported as touches, and the
// first finger that goes down while no mouse button is held also drives the
// primary pointer (button 0), so the game plays the same with a finger as
// with the mouse. The mouse events SDL makes up from touches are dropped for
// that reason. Finger positions arrive as fractions of the window and are
// turned into window pixels with Screen's size.
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "Engine/Input/IInputBackend.h"

namespace Engine {

class SdlInputBackend : public IInputBackend {
public:
    void HandleEvent(const SDL_Event& event);
    void TakeEvents(std::vector<InputEvent>& out) override;

    // The game's key for an SDL key, KeyCode::None for keys the game has no name for.
    static KeyCode ToKeyCode(SDL_Keycode key);

private:
    struct Finger {
        SDL_FingerID sdlId;
        int id;
        Vector2 position;
    };
    void FingerDown(const SDL_TouchFingerEvent& e);
    void FingerMoveOrUp(const SDL_TouchFingerEvent& e, InputEvent::Type type);
    // Lets go of everything held: the window lost the keyboard and will not
    // hear the releases.
    void ReleaseAll();
    static Vector2 FingerPosition(const SDL_TouchFingerEvent& e);

    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::vector<KeyCode> heldKeys_;
    bool mouseHeld_[3] = {false, false, false};
    Vector2 mousePosition_;
    std::optional<SDL_FingerID> pointerFinger_;
};

}  // namespace Engine
