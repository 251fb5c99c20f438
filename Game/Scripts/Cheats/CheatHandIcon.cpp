/*
 * Builds a pointing hand as one distance function and paints it twice, a copy widened by 0.04 in
 * dark first and the white hand over it.
 */
#include "Game/Scripts/Cheats/CheatHandIcon.h"

#include <algorithm>

using Engine::Color;
using Engine::Vector2;
using P = IconPainter;

namespace {

float Hand(Vector2 p) {
    // The smallest distance joins the shapes into one. The tall stroke starts at y 0.2 with radius
    // 0.07, so the fingertip is at 0.2 - 0.07 = 0.13.
    return std::min({P::RoundedBox(p, {0.52f, 0.68f}, {0.2f, 0.17f}, 0.09f),
                     P::Stroke(p, {0.42f, 0.2f}, {0.42f, 0.6f}, 0.07f),
                     P::Stroke(p, {0.56f, 0.47f}, {0.56f, 0.6f}, 0.065f),
                     P::Stroke(p, {0.68f, 0.5f}, {0.68f, 0.62f}, 0.06f),
                     P::Stroke(p, {0.33f, 0.66f}, {0.22f, 0.53f}, 0.06f)});
}

}  // namespace

IconPainter CheatHandIcon::Paint(std::string_view name, int size) {
    IconPainter painter(size);
    if (name != kName) return painter;
    painter.Paint([](Vector2 p) { return Hand(p) - 0.04f; }, Color::Hex(0x2a2f4a));
    painter.Paint(Hand, Color::Hex(0xffffff));
    return painter;
}

void CheatHandIcon::Register(int size) { IconPainter::Register({kName}, &CheatHandIcon::Paint, size); }
