/*
 * Paints the icon as a stack of shapes in unit coordinates, with y growing downwards, then
 * converts the result to 8-bit RGBA. Shapes are functions of a point that are negative inside, so
 * std::max of two of them keeps only their overlap. The order of the Paint calls matters, as later
 * shapes cover earlier ones.
 */
#include "Game/App/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "Game/Scripts/UI/IconPainter.h"

namespace Commute {

namespace {
using Engine::Color;
using Engine::Vector2;
using P = IconPainter;

float Tile(Vector2 p) { return P::RoundedBox(p, {0.5f, 0.5f}, {0.46f, 0.46f}, 0.2f); }
// The part of the tile below `top`.
float TileBelow(Vector2 p, float top) { return std::max(Tile(p), top - p.y); }
}  // namespace

Engine::Image AppIcon::Paint(int size) {
    P painter(size);
    painter.Paint(Tile, Color::Hex(0x5cc8f5));
    painter.Paint([](Vector2 p) { return P::Circle(p, {0.76f, 0.24f}, 0.085f); }, Color::Hex(0xffd54a));
    painter.Paint([](Vector2 p) { return TileBelow(p, 0.66f); }, Color::Hex(0x7dd36f));
    // The road is a band from y 0.72 to 0.86. The fill painted before it starts at 0.66, so it
    // stays visible above and below the road.
    painter.Paint([](Vector2 p) { return std::max(TileBelow(p, 0.72f), p.y - 0.86f); }, Color::Hex(0x5f6b7a));
    for (float x : {0.16f, 0.42f, 0.68f})
        painter.Paint([x](Vector2 p) { return P::RoundedBox(p, {x + 0.08f, 0.79f}, {0.06f, 0.012f}, 0.01f); },
                      Color::Hex(0xffffff));
    // The car: cabin, body, windows, wheels.
    const Color red = Color::Hex(0xff4f5e);
    painter.Paint([](Vector2 p) { return P::RoundedBox(p, {0.5f, 0.44f}, {0.17f, 0.11f}, 0.08f); }, red);
    painter.Paint([](Vector2 p) { return P::RoundedBox(p, {0.5f, 0.58f}, {0.31f, 0.1f}, 0.07f); }, red);
    for (float x : {0.42f, 0.58f})
        painter.Paint([x](Vector2 p) { return P::RoundedBox(p, {x, 0.44f}, {0.06f, 0.06f}, 0.03f); },
                      Color::Hex(0xe3f6ff));
    painter.Paint([](Vector2 p) { return P::RoundedBox(p, {0.5f, 0.56f}, {0.29f, 0.012f}, 0.01f); },
                  Color::Hex(0xd93a4a));
    for (float x : {0.33f, 0.67f}) {
        // The larger circle goes first, since both share a centre and it would hide the smaller
        // one.
        painter.Paint([x](Vector2 p) { return P::Circle(p, {x, 0.68f}, 0.085f); }, Color::Hex(0x2b2f3a));
        painter.Paint([x](Vector2 p) { return P::Circle(p, {x, 0.68f}, 0.035f); }, Color::Hex(0xc9d1dc));
    }

    Engine::Image image;
    image.width = image.height = size;
    // Widened to size_t before multiplying, so a large size does not overflow int.
    image.rgba.resize(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = painter.At(x, y);
            // Four bytes a pixel, row by row: at size 64, pixel (3, 2) starts at (2 * 64 + 3) * 4
            // = 524.
            uint8_t* px = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            // Clamping first keeps the cast within a byte; 0.5 becomes 127.5 and rounds to 128.
            for (int i = 0; i < 4; ++i)
                px[i] = static_cast<uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
        }
    return image;
}

}  // namespace Commute
