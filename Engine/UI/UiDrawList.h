#pragma once
// What the screen widgets look like this frame, as plain primitives that any
// renderer can draw without knowing the widget tree. Primitives come in
// painter's order: draw them front to back of the vector, each over the ones
// before it. Every coordinate is in window pixels with the origin at the top
// left and y running down; colours are straight (not premultiplied) alpha and
// already carry the fades of every canvas group above the widget.
//
// Clipping: a primitive with `clipped` set must only touch pixels inside
// `clip` (a scissor rectangle, already intersected with every outer clip).
#include <string>
#include <variant>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/UI/Rect.h"

namespace Engine::UI {

// Where a text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// 0, 0.5 or 1 along x (left to right) and y (top to bottom) for an anchor.
constexpr float AnchorFractionX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
constexpr float AnchorFractionY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

struct UiClip {
    bool clipped = false;
    Rect clip;
};

// A filled rectangle with rounded corners (radius 0: square), tinted by
// `color`. With a sprite name the picture is stretched over the rectangle and
// multiplied by `color`; the name is a resource path under assets/ without
// extension ("UI/Coin"). An outline of `outlineWidth` pixels runs inside the
// edge when the width is above zero.
struct UiRoundedRect {
    Rect rect;
    float cornerRadius = 0;
    Color color;
    std::string sprite;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
    UiClip clip;
};

// One label: `text` may hold '\n' line breaks; `fontSize` is the line height
// in pixels; the block of lines is placed inside `rect` by `alignment`.
struct UiTextRun {
    std::string text;
    Rect rect;
    float fontSize = 0;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    UiClip clip;
};

using UiDrawCommand = std::variant<UiRoundedRect, UiTextRun>;

struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    void Clear() { commands.clear(); }
    bool Empty() const { return commands.empty(); }
};

}  // namespace Engine::UI
