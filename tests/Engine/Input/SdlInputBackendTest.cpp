/*
 * Checks the translation of SDL events into the engine's input. The tests build events, pass them
 * to HandleEvent and read the result through Input after BeginFrame, so the backend and the frame
 * rules are tried together. Fingers double as the primary pointer, held keys are let go when the
 * window loses focus, and the last test uses real SDL events from a virtual controller. Input and
 * Screen are static and are reset around the tests that use the fixture.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/SdlInputBackend.h"
#include "Engine/Platform/Screen.h"

using namespace Engine;

namespace {

// Events built by hand, as the platform's pump would pass them on; SDL itself
// is not started.
SDL_Event MouseButton(bool down, uint8_t button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    // The device the event came from; SDL_TOUCH_MOUSEID marks mouse events that SDL made up from a
    // finger.
    e.button.which = which;
    return e;
}
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse events,
    // which carry pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    // SDL sets this on the further key-downs it sends while a key is held.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The finger tests depend on this size: the fractions (0.5, 0.25) become the pixels (270,
        // 240).
        Screen::SetSize(540, 960);
        Input::SetBackend(&backend);
    }
    void TearDown() override {
        // Input must let go of the backend before this fixture, which owns it, is destroyed.
        Input::Reset();
        Screen::Reset();
    }
    SdlInputBackend backend;
};

TEST_F(SdlInputBackendTest, MouseIsThePrimaryPointerInWindowPixels) {
    backend.HandleEvent(MouseMotion(7, 9));
    backend.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 12, 34));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(12, 34));
    // SDL numbers the right button 3; the engine calls it 1. Its press ends the frame, so the
    // release of the left button and its new position show up one frame later.
    backend.HandleEvent(MouseButton(true, SDL_BUTTON_RIGHT, 12, 34));
    backend.HandleEvent(MouseButton(false, SDL_BUTTON_LEFT, 15, 30));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(15, 30));
}

TEST_F(SdlInputBackendTest, FingerIsATouchAndThePrimaryPointer) {
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    // SDL's own mouse copy of the finger must not count twice.
    backend.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's ids can be any number, here 9001, so the backend hands out small ones starting at 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 240));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(270, 240));

    // A second finger is a touch only; its id is the lowest one free.
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    // If this copied release were heeded, button 0 would go up although the first finger still
    // rests on the screen.
    backend.HandleEvent(MouseButton(false, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButton(0));

    backend.HandleEvent(Finger(SDL_FINGERUP, 77, 0.1f, 0.1f));
    // The pointer follows the first finger only: 0.25 * 540 = 135 and 0.5 * 960 = 480.
    backend.HandleEvent(Finger(SDL_FINGERMOTION, 9001, 0.25f, 0.5f));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector2(135, 480));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    backend.HandleEvent(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The finger that has just ended is still listed for this frame; the second one ended a frame
    // earlier and is gone.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(SdlInputBackendTest, KeysIgnoreRepeatsAndAreLetGoWhenFocusIsLost) {
    backend.HandleEvent(Key(true, SDLK_m));
    backend.HandleEvent(Key(true, SDLK_BACKQUOTE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BackQuote));
    // A repeated key-down must not look like a new press, so M stays held without going down
    // again.
    backend.HandleEvent(Key(true, SDLK_m, true));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
    EXPECT_TRUE(Input::GetKey(KeyCode::M));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up events are sent here: the backend itself releases both keys, which would otherwise
    // stay held, as their releases may go to another window.
    backend.HandleEvent(focus);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::M));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::BackQuote));
    EXPECT_FALSE(Input::anyKey());
}

TEST(SdlKeyMapping, KeysTheGameNames) {
    // The cases take the ends of each key range. SDL places keypad 0 after keypad 9, so an offset
    // counted from keypad 1 does not cover it and it needs a case of its own. A key the engine has
    // no name for gives None.
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
                 {SDLK_9, KeyCode::Alpha9},     {SDLK_F1, KeyCode::F1},        {SDLK_F12, KeyCode::F12},
                 {SDLK_SPACE, KeyCode::Space},  {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LSHIFT, KeyCode::LeftShift},
                 {SDLK_KP_1, KeyCode::Keypad1}, {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_KP_0, KeyCode::Keypad0},
                 {SDLK_UP, KeyCode::UpArrow},   {SDLK_CAPSLOCK, KeyCode::None}};
    for (const Case& c : cases) EXPECT_EQ(SdlInputBackend::ToKeyCode(c.sdl), c.key) << c.sdl;
}

}  // namespace

namespace {

// A game controller plugged in while the game runs, played and pulled out:
// SDL's virtual joystick stands in for the device.
TEST(SdlInputBackendPadTest, AControllerPluggedInWhileRunningIsPlayedAndLetGoWhenPulledOut) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Input::Reset();
    SdlInputBackend backend;
    Input::SetBackend(&backend);
    // Runs one frame as the game would: SDL reads the devices and queues events, the backend takes
    // them all, and only then does Input begin its frame.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) backend.HandleEvent(e);
        Input::BeginFrame();
    };
    pump();
    ASSERT_EQ(backend.padCount(), 0);

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(backend.padCount(), 1);
    // SDL finds a joystick by instance id only once it has been opened, which the backend did
    // during the pump above.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // An axis goes up to 32767, so 30000 is nearly full right and counts as pressing StickRight.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    pump();
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::StickRight));
    // Back a little: still held, the stick only lets go well back.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 12000);
    pump();
    EXPECT_TRUE(Input::GetPadButton(PadButton::StickRight));

    // The button and the stick are both held when the device goes, so their releases must come
    // from the backend.
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(backend.padCount(), 0);
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A));
    EXPECT_TRUE(Input::GetPadButtonUp(PadButton::StickRight));

    Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
