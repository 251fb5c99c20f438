#pragma once
// The look of the game's screens in one place: white rounded cards with a
// soft drop shadow, bold dark-blue text, round gold coins and fat pill
// buttons that shrink under the finger. Sizes are reference units of the
// 1080 x 1920 portrait canvas.
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/UI/UiDrawList.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace UiKit {

using Engine::Color;
using Engine::Vector2;

constexpr Color kInk = Color::Hex(0x3b4266);
constexpr Color kInkSoft = Color::Hex(0x8a90ad);
constexpr Color kWhite = Color::Hex(0xffffff);
constexpr Color kShadow = Color::Hex(0x1d3557, 0.2f);
// The tint of the dim behind an end card (its strength comes from Backdrop).
constexpr Color kDim = Color::Hex(0x1f1d55);
constexpr Color kGreen = Color::Hex(0x5dcb4a);
constexpr Color kOrange = Color::Hex(0xff9d2e);
constexpr Color kRed = Color::Hex(0xff4d5e);
constexpr Color kCoin = Color::Hex(0xffc83d);
constexpr Color kCoinEdge = Color::Hex(0xf0a020);
constexpr Color kLock = Color::Hex(0x9aa3c2);

// Where a widget sits in its parent: one anchor point (or a stretch between
// two), its offset from there, its size and the point of it that is placed.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    static Place At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size, anchor};
    }
    static Place Center(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
    // Fills the parent.
    static Place Fill() { return {{0, 0}, {1, 1}, {}, {}, {0.5f, 0.5f}}; }
};

// A root canvas for the game's 1080-wide portrait layout, drawn in `sortOrder`.
Engine::UI::Canvas* ScreenCanvas(const std::string& name, int sortOrder);
// An empty widget.
Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, const Place& place);
Engine::UI::Image* Fill(Engine::GameObject* object, Color color, float radius, bool catchesPointer = false);
// A white card: a shadow a little below, the face on top. The face's image
// catches the pointer, so taps do not fall through the card.
Engine::GameObject* Card(const std::string& name, Engine::GameObject* parent, const Place& place,
                         Color face = kWhite, float radius = 48);
Engine::UI::Text* Label(const std::string& name, Engine::GameObject* parent, const Place& place,
                        const std::string& text, float fontSize, Color color = kInk, bool bold = true,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);
// A gold coin with its dollar mark.
Engine::GameObject* Coin(const std::string& name, Engine::GameObject* parent, const Place& place);
// The same look on an object that already has its place, `size` units wide.
void CoinInto(Engine::GameObject& coin, float size);
// A coloured pill with a bold white caption, the pointer's press feedback and
// the button tap sound.
Engine::UI::Button* PillButton(const std::string& name, Engine::GameObject* parent, const Place& place,
                               Color color, const std::string& caption, float fontSize = 64);
// The dim behind an end card, filling `object`: lightest behind the card,
// darker towards the screen's edges and corners, and it takes every tap.
Engine::UI::Image* Backdrop(Engine::GameObject* object);
// Press feedback on any button object: it shrinks under the finger and ticks.
void AddPressFeedback(Engine::GameObject* button);

}  // namespace UiKit
