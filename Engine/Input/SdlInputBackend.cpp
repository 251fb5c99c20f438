/*
 * Translates SDL events into the engine's own input events and queues them until TakeEvents
 * collects them. HandleEvent sorts the events by type; the handlers update the records of held
 * keys, mouse buttons, fingers and pads as they queue. Those records filter out repeats and let
 * ReleaseAll, on loss of focus, end whatever is still down. A finger may also drive the pointer,
 * in which case its touch event is queued just ahead of the matching pointer event.
 */
#include "Engine/Input/SdlInputBackend.h"

#include <algorithm>

#include "Engine/Platform/Screen.h"

namespace Engine {

namespace {
// The result also indexes mouseHeld_, which has three slots, so a new button here needs a larger
// array and a longer loop in ReleaseAll. Other buttons give -1, which HandleEvent drops.
int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

KeyCode SdlInputBackend::ToKeyCode(SDL_Keycode k) {
    // The range cases need the enumerators to stay consecutive in ENGINE_KEY_CODES. For example
    // SDLK_c is SDLK_a + 2, which gives KeyCode::A + 2, or KeyCode::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL places keypad 0 after keypad 9, while KeyCode has Keypad0 before Keypad1, so the range
    // covers 1 to 9 and the switch handles 0.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        default: return KeyCode::None;
    }
}

// Buttons outside this list give an empty result, and HandleEvent then queues nothing.
std::optional<PadButton> SdlInputBackend::ToPadButton(uint8_t b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
        default: return std::nullopt;
    }
}

SdlInputBackend::~SdlInputBackend() {
    // Once the controller subsystem has shut down, SDL has closed the controllers itself, and
    // closing these pointers again would touch freed memory.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (const Pad& p : pads_) SDL_GameControllerClose(p.controller);
}

void SdlInputBackend::PadAdded(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    // The device index serves only to open the pad. Later events name it by instance id, so that
    // is what gets stored.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL reports the pads attached at start-up as added too; one may come twice.
    for (const Pad& p : pads_)
        if (p.id == id) {
            // SDL counts the opens of a controller, so this close balances the second open and
            // leaves the stored handle working.
            SDL_GameControllerClose(c);
            return;
        }
    pads_.push_back({id, c, {}});
}

void SdlInputBackend::PadRemoved(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    // Walks a copy, because PadButtonEvent erases from held and would invalidate the loop's
    // iterators. This must also run before the pad is erased, since PadButtonEvent looks the pad
    // up by id.
    for (PadButton b : std::vector<PadButton>(it->held)) PadButtonEvent(id, b, false);
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
}

// Real buttons and stick directions both pass through here, so held lists each pressed button once
// and every queued pad event is a real change for that pad. Events from a pad that was never
// opened are ignored.
void SdlInputBackend::PadButtonEvent(SDL_JoystickID id, PadButton button, bool down) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    auto held = std::find(it->held.begin(), it->held.end(), button);
    if (down == (held != it->held.end())) return;  // no change
    if (down) it->held.push_back(button);
    else it->held.erase(held);
    queue_.push_back(InputEvent::Pad(down, button));
}

void SdlInputBackend::StickMoved(SDL_JoystickID id, uint8_t axis, int16_t value) {
    PadButton negative, positive;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = PadButton::StickLeft;
        positive = PadButton::StickRight;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {  // y grows downward
        negative = PadButton::StickUp;
        positive = PadButton::StickDown;
    } else {
        return;
    }
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    auto isHeld = [&](PadButton b) { return std::find(it->held.begin(), it->held.end(), b) != it->held.end(); };
    // Both directions are checked on every movement, so a stick that jumps from one side to the
    // other in a single event presses the new direction and releases the old one.
    for (auto [button, sign] : {std::pair{negative, -1}, std::pair{positive, 1}}) {
        // Makes push positive towards the button's own side. With value -20000 on the x axis,
        // StickLeft sees 20000 and is pressed; at -12000 it stays held, and at -8000 it is
        // released. The widening to int matters, as negating -32768 does not fit in 16 bits.
        const int push = sign * static_cast<int>(value);
        if (!isHeld(button) && push >= kStickPress) PadButtonEvent(id, button, true);
        else if (isHeld(button) && push < kStickRelease) PadButtonEvent(id, button, false);
    }
}

void SdlInputBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = ToPadButton(e.cbutton.button))
                PadButtonEvent(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION: StickMoved(e.caxis.which, e.caxis.axis, e.caxis.value); return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const int b = ButtonIndex(e.button.button);
            // Must come before mouseHeld_[b] is written, because -1 would index outside the array.
            if (b < 0) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            mouseHeld_[b] = down;
            // The position is remembered as well as queued, so that ReleaseAll can place a release
            // where the mouse was last seen.
            mousePosition_ = Screen::FromWindow({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            queue_.push_back(down ? InputEvent::PointerDown(b, mousePosition_) : InputEvent::PointerUp(b, mousePosition_));
            return;
        }
        case SDL_MOUSEMOTION:
            // While a finger drives the pointer, real mouse movement is ignored too, or the
            // pointer would jump between the two positions.
            if (e.motion.which == SDL_TOUCH_MOUSEID || pointerFinger_) return;
            mousePosition_ = Screen::FromWindow({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            queue_.push_back(InputEvent::PointerMove(mousePosition_));
            return;
        case SDL_FINGERDOWN: FingerDown(e.tfinger); return;
        case SDL_FINGERMOTION: FingerMoveOrUp(e.tfinger, InputEvent::Type::TouchMoved); return;
        case SDL_FINGERUP: FingerMoveOrUp(e.tfinger, InputEvent::Type::TouchEnded); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key held down makes SDL send repeated key-down events; dropping them leaves one
            // press per physical press.
            if (e.key.repeat) return;
            const KeyCode k = ToKeyCode(e.key.keysym.sym);
            if (k == KeyCode::None) return;
            const bool down = e.type == SDL_KEYDOWN;
            auto it = std::find(heldKeys_.begin(), heldKeys_.end(), k);
            // The search keeps each key in the list once, so ReleaseAll queues a single release
            // for it.
            if (down && it == heldKeys_.end()) heldKeys_.push_back(k);
            if (!down && it != heldKeys_.end()) heldKeys_.erase(it);
            queue_.push_back(InputEvent::Key(down, k));
            return;
        }
        case SDL_WINDOWEVENT:
            // The releases may go to another window once focus is lost, so everything held is
            // ended now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return;
        default: return;
    }
}

Vector2 SdlInputBackend::FingerPosition(const SDL_TouchFingerEvent& e) {
    // Fingers come as fractions of the whole window, bars included.
    return Screen::FromWindow(
        {e.x * static_cast<float>(Screen::windowWidth()), e.y * static_cast<float>(Screen::windowHeight())});
}

void SdlInputBackend::FingerDown(const SDL_TouchFingerEvent& e) {
    // A second down for a finger already tracked is ignored, which keeps one entry per SDL finger.
    if (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == e.fingerId; })) return;
    // Finds the lowest free id: with 0 and 2 in use, the new finger gets 1. SDL's own finger ids
    // need not be small, so they are used only for matching events.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    const Vector2 p = FingerPosition(e);
    fingers_.push_back({e.fingerId, id, p});
    queue_.push_back(InputEvent::TouchEvent(InputEvent::Type::TouchBegan, id, p));
    // Only one finger at a time drives the pointer. A finger that lands while another has that
    // role stays a plain touch, even after the first one lifts.
    if (!pointerFinger_ && !mouseHeld_[0] && !mouseHeld_[1] && !mouseHeld_[2]) {
        pointerFinger_ = e.fingerId;
        queue_.push_back(InputEvent::PointerDown(0, p));
    }
}

// Handles both moves and lifts, told apart by type. A finger with no entry is ignored, which
// covers late events for fingers that ReleaseAll has already cancelled.
void SdlInputBackend::FingerMoveOrUp(const SDL_TouchFingerEvent& e, InputEvent::Type type) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == e.fingerId; });
    if (it == fingers_.end()) return;
    const Vector2 p = FingerPosition(e);
    // Stored so that a later cancel can report the finger's last known place, since a focus event
    // carries no position.
    it->position = p;
    queue_.push_back(InputEvent::TouchEvent(type, it->id, p));
    const bool drivesPointer = pointerFinger_ && *pointerFinger_ == e.fingerId;
    if (type == InputEvent::Type::TouchMoved) {
        if (drivesPointer) queue_.push_back(InputEvent::PointerMove(p));
        return;
    }
    if (drivesPointer) {
        queue_.push_back(InputEvent::PointerUp(0, p));
        // Frees the role, so the next finger to go down can take over the pointer.
        pointerFinger_.reset();
    }
    // Erasing comes last, because the touch event above still reads the id through it.
    fingers_.erase(it);
}

// Queues a closing event for each held key, pad button, mouse button and finger, then empties the
// records so that a second call queues nothing more.
void SdlInputBackend::ReleaseAll() {
    for (KeyCode k : heldKeys_) queue_.push_back(InputEvent::Key(false, k));
    heldKeys_.clear();
    for (Pad& p : pads_) {
        // Queues directly instead of through PadButtonEvent, which would erase from the list being
        // walked.
        for (PadButton b : p.held) queue_.push_back(InputEvent::Pad(false, b));
        p.held.clear();
    }
    for (int b = 0; b < 3; ++b) {
        if (!mouseHeld_[b]) continue;
        mouseHeld_[b] = false;
        queue_.push_back(InputEvent::PointerUp(b, mousePosition_));
    }
    for (const Finger& f : fingers_) {
        queue_.push_back(InputEvent::TouchEvent(InputEvent::Type::TouchCanceled, f.id, f.position));
        // The finger that drove the pointer must also let go of button 0, which its touch-down had
        // pressed.
        if (pointerFinger_ && *pointerFinger_ == f.sdlId) queue_.push_back(InputEvent::PointerUp(0, f.position));
    }
    fingers_.clear();
    pointerFinger_.reset();
}

void SdlInputBackend::TakeEvents(std::vector<InputEvent>& out) {
    // Appends behind whatever out already holds, in arrival order.
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace Engine
