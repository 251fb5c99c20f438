/*
 * Checks how the game's area is fitted into a window and how pointer positions are mapped into
 * that area. The first part compares Fit with worked areas. The second applies a letterbox, which
 * sets the Screen size, then sends made-up SDL events through the input backend and reads the
 * positions back from Input after BeginFrame.
 */
#include "Engine/Platform/Letterbox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "Engine/Input/Input.h"
#include "Engine/Input/SdlInputBackend.h"
#include "Engine/Platform/Screen.h"

using namespace Engine;

namespace {

struct FitCase {
    const char* name;
    Vector2Int window;
    Letterbox::Area area;
};
// GoogleTest finds this by its name and signature and prints the case's name in place of its raw
// bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, TheGameKeepsAPortraitPhoneShapeCentredInTheWindow) {
    const FitCase& c = GetParam();
    const Letterbox::Area a = Letterbox::Fit(c.window);
    EXPECT_EQ(a.x, c.area.x);
    EXPECT_EQ(a.y, c.area.y);
    EXPECT_EQ(a.width, c.area.width);
    EXPECT_EQ(a.height, c.area.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{"NineBySixteenFills", {540, 960}, {0, 0, 540, 960}},
                      FitCase{"NineByTwentyOneFills", {450, 1050}, {0, 0, 450, 1050}},
                      FitCase{"BetweenTheTwoFills", {600, 1200}, {0, 0, 600, 1200}},
                      FitCase{"LandscapeGetsSideBars", {1600, 900}, {547, 0, 506, 900}},
                      FitCase{"SquareGetsSideBars", {1000, 1000}, {218, 0, 563, 1000}},
                      FitCase{"TallerThanAnyPhoneGetsTopAndBottomBars", {400, 1200}, {0, 133, 400, 933}},
                      FitCase{"DegenerateWindowKeepsAPixel", {0, 0}, {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

SDL_Event MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // The same id for press and release, so that the release belongs to the finger that went down.
    e.tfinger.fingerId = 77;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class LetterboxPointer : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and Screen are global, so a letterbox or a touch from another test would otherwise
        // carry over.
        Input::Reset();
        Screen::Reset();
        Input::SetBackend(&backend);
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }
    SdlInputBackend backend;
};

TEST_F(LetterboxPointer, ClicksAndFingersLandOnTheSameGamePixelThroughTheBars) {
    // A landscape window twice as dense as its pointer pixels.
    Letterbox::Apply({1600, 900}, {3200, 1800});
    // The game's size is counted in pointer pixels, 506 and not 1012; the density is kept apart as
    // 3200 / 1600 = 2.
    EXPECT_EQ(Screen::width(), 506);
    EXPECT_EQ(Screen::height(), 900);
    EXPECT_FLOAT_EQ(Screen::dpiScale(), 2.0f);

    // The middle of the window is the middle of the game.
    backend.HandleEvent(MouseButton(true, 800, 450));
    Input::BeginFrame();
    // The left bar is taken off: 800 - 547 = 253.
    EXPECT_EQ(Input::mousePosition(), Vector2(253, 450));
    backend.HandleEvent(MouseButton(false, 547 + 10, 20));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));

    // Fingers come as fractions of the whole window.
    backend.HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Scaled to the window first, then shifted: 0.5 * 1600 - 547 = 253, and 0.25 * 900 = 225.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 253.0f, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 225.0f, 1e-3f);
    // A finger moves the mouse position too.
    EXPECT_NEAR(Input::mousePosition().x, 253.0f, 1e-3f);

    // Back to a phone-shaped window: no bars, no shift.
    Letterbox::Apply({540, 960}, {540, 960});
    backend.HandleEvent(Finger(SDL_FINGERUP, 0.5f, 0.25f));
    Input::BeginFrame();
    // The release is mapped with the new window, not the one the finger went down in: 0.5 * 540 =
    // 270 and 0.25 * 960 = 240.
    EXPECT_NEAR(Input::mousePosition().x, 270.0f, 1e-3f);
    EXPECT_NEAR(Input::mousePosition().y, 240.0f, 1e-3f);
}

}  // namespace
