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
//
// Game controllers come and go while the game runs (SDL's controller
// subsystem must be initialised): each one is opened when it is plugged in,
// its buttons and left stick reported as pad buttons, and whatever it held
// is let go when it is pulled out.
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

    ~SdlInputBackend() override;

    // The game's key for an SDL key, KeyCode::None for keys the game has no name for.
    static KeyCode ToKeyCode(SDL_Keycode key);
    // The pad button of an SDL controller button, if the game uses it.
    static std::optional<PadButton> ToPadButton(uint8_t sdlButton);
    // How far the stick must be pushed (of 32767) to press its direction, and
    // how far back it must come to let go: the gap keeps a stick resting near
    // the line from chattering.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 9000;

    int padCount() const { return static_cast<int>(pads_.size()); }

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
    void PadAdded(int deviceIndex);
    void PadRemoved(SDL_JoystickID id);
    void PadButtonEvent(SDL_JoystickID id, PadButton button, bool down);
    void StickMoved(SDL_JoystickID id, uint8_t axis, int16_t value);

    struct Pad {
        SDL_JoystickID id;
        SDL_GameController* controller;
        std::vector<PadButton> held;
    };

    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::vector<KeyCode> heldKeys_;
    std::vector<Pad> pads_;
    bool mouseHeld_[3] = {false, false, false};
    Vector2 mousePosition_;
    std::optional<SDL_FingerID> pointerFinger_;
};

}  // namespace Engine
