/*
 * Paints the booster pictures from distance functions on a unit square, with y growing downwards.
 * Each picture function builds a list of coloured shapes and passes it to Draw, which lays one
 * shadow and then the layers. Paint picks the function by name, and Register hands Paint and the
 * name list to IconPainter. A new icon therefore needs both an entry in Names and a branch in
 * Paint.
 */
#include "Game/Scripts/UI/BoosterIcons.h"

#include <algorithm>


using Engine::Color;
using Engine::Vector2;
using P = IconPainter;

namespace {

constexpr Color kFace = Color::Hex(0xffffff);
constexpr Color kShade = Color::Hex(0x1d3557, 0.28f);
constexpr Color kMagnetRed = Color::Hex(0xff4d5e);
constexpr Color kMagnetTip = Color::Hex(0xdfe4ee);
// The shadow falls a little below the picture.
constexpr Vector2 kShadowDrop{0, 0.035f};

struct Layer {
    P::Shape shape;
    Color color;
};

// The shadow of the whole picture first (one shape, so overlaps do not
// darken twice), then the layers in order.
void Draw(P& painter, const std::vector<Layer>& layers) {
    painter.Paint(
        [&](Vector2 p) {
            // The smallest distance to any layer is the distance to their union; the start value
            // is far larger than any distance on the unit square, so the first layer replaces it.
            float d = 1e9f;
            for (const Layer& l : layers) d = std::min(d, l.shape(p));
            return d;
        },
        kShade, kShadowDrop);
    for (const Layer& l : layers) painter.Paint(l.shape, l.color);
}

void Magnet(P& painter) {
    const Vector2 c{0.5f, 0.5f};
    const float r = 0.22f, hw = 0.1f;
    // Two upright bars at x 0.28 and 0.72, given by their top and bottom edges. The tips reuse it
    // with a nearer bottom: 0.16 to 0.31 gives a centre of 0.235 and a half height of 0.075.
    auto legs = [=](Vector2 p, float top, float bottom) {
        const Vector2 half{hw, (bottom - top) * 0.5f};
        const float y = (top + bottom) * 0.5f;
        return std::min(P::RoundedBox(p, {c.x - r, y}, half, 0.02f), P::RoundedBox(p, {c.x + r, y}, half, 0.02f));
    };
    auto body = [=](Vector2 p) { return std::min(P::Arc(p, c, r, hw, 180, 360), legs(p, 0.16f, c.y)); };
    // Taking 0.045 off the distance grows the body by that much, which leaves a white rim once the
    // red is painted over it.
    Draw(painter, {{[=](Vector2 p) { return body(p) - 0.045f; }, kFace},
                   {body, kMagnetRed},
                   {[=](Vector2 p) { return legs(p, 0.16f, 0.31f); }, kMagnetTip}});
}

void Undo(P& painter) {
    const Vector2 c{0.55f, 0.56f};
    const float r = 0.23f;
    Draw(painter, {{[=](Vector2 p) { return P::Arc(p, c, r, 0.085f, -50, 180); }, kFace},
                   {[=](Vector2 p) {
                        // The arrowhead hangs from the arc's left end at x 0.32: its base at y
                        // 0.52 overlaps the end at 0.56, so no gap shows, and its tip points down
                        // at 0.86.
                        return P::Triangle(p, {c.x - r, 0.86f}, {c.x - r - 0.2f, 0.52f}, {c.x - r + 0.2f, 0.52f}) - 0.02f;
                    },
                    kFace}});
}

void Swap(P& painter) {
    auto arrow = [](Vector2 from, Vector2 tip) {
        const float dir = tip.x > from.x ? 1.0f : -1.0f;
        // The neck lies 0.24 behind the tip on the side the arrow comes from: a tip at 0.87 gives
        // 0.63, and the leftward one at 0.13 gives 0.37.
        const float neck = tip.x - dir * 0.24f;
        return [=](Vector2 p) {
            return std::min(P::Stroke(p, from, {neck, from.y}, 0.075f),
                            P::Triangle(p, tip, {neck, tip.y - 0.18f}, {neck, tip.y + 0.18f}) - 0.015f);
        };
    };
    Draw(painter, {{arrow({0.15f, 0.33f}, {0.87f, 0.33f}), kFace}, {arrow({0.85f, 0.68f}, {0.13f, 0.68f}), kFace}});
}

void SendToBase(P& painter) {
    // A parking pad with its P, and an arrow coming straight down onto it.
    const Vector2 pad{0.5f, 0.7f};
    auto arrow = [](Vector2 p) {
        // The tip stops at y 0.43, above the pad's edge at 0.5, so the two white shapes stay
        // apart.
        return std::min(P::Stroke(p, {0.5f, 0.12f}, {0.5f, 0.24f}, 0.075f),
                        P::Triangle(p, {0.5f, 0.43f}, {0.3f, 0.22f}, {0.7f, 0.22f}) - 0.015f);
    };
    Draw(painter, {{[=](Vector2 p) { return P::RoundedBox(p, pad, {0.27f, 0.2f}, 0.09f); }, kFace}, {arrow, kFace}});
    const float hw = 0.045f, stem = pad.x - 0.07f, top = pad.y - 0.12f, bowl = 0.06f;
    // Runs after Draw, since the letter is cut out of the finished pad. The bowl's arc spans y
    // 0.58 to 0.70, and the two short strokes at those heights tie it to the stem.
    painter.Erase([=](Vector2 p) {
        return std::min({P::Stroke(p, {stem, top}, {stem, pad.y + 0.12f}, hw),
                         P::Arc(p, {stem + 0.06f, top + bowl}, bowl, hw, -90, 90),
                         P::Stroke(p, {stem, top}, {stem + 0.06f, top}, hw),
                         P::Stroke(p, {stem, top + 2 * bowl}, {stem + 0.06f, top + 2 * bowl}, hw)});
    });
}

}  // namespace

const std::vector<std::string>& BoosterIcons::Names() {
    static const std::vector<std::string> names{kPull, kUndo, kSwap, kSend};
    return names;
}

bool BoosterIcons::Has(std::string_view name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

IconPainter BoosterIcons::Paint(std::string_view name, int size) {
    IconPainter painter(size);
    if (name == kPull) Magnet(painter);
    if (name == kUndo) Undo(painter);
    if (name == kSwap) Swap(painter);
    if (name == kSend) SendToBase(painter);
    return painter;
}

void BoosterIcons::Register(int size) { IconPainter::Register(Names(), &Paint, size); }
