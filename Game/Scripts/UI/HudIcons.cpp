/*
 * Describes the counter icons as signed distance functions, where the smallest of several
 * distances joins their shapes and the largest keeps what they share. Paint picks a drawing by
 * name and lays it down through Draw; the cracked tile is also cut into afterwards. Register hands
 * the names and Paint to IconPainter, which calls back for the pictures it does not hold yet.
 * Coordinates are fractions of the picture with y pointing down.
 */
#include "Game/Scripts/UI/HudIcons.h"

#include <algorithm>
#include <cmath>

using Engine::Color;
using Engine::Vector2;
using P = IconPainter;

namespace {

constexpr Color kFace = Color::Hex(0xffffff);
constexpr Color kShade = Color::Hex(0x1d3557, 0.25f);
constexpr Vector2 kShadowDrop{0, 0.035f};

// The shade must go first, since Paint lays a shape over what is there; moved down by 0.035 it
// shows just below the face.
void Draw(P& painter, const P::Shape& shape) {
    painter.Paint(shape, kShade, kShadowDrop);
    painter.Paint(shape, kFace);
}

float Passenger(Vector2 p) {
    // A round head over a rounded body.
    return std::min(P::Circle(p, {0.5f, 0.27f}, 0.15f), P::RoundedBox(p, {0.5f, 0.68f}, {0.24f, 0.2f}, 0.16f));
}

float Car(Vector2 p) {
    const float body = P::RoundedBox(p, {0.5f, 0.56f}, {0.38f, 0.14f}, 0.08f);
    // The cabin reaches down to y = 0.5 and the body starts at 0.42, so they overlap and no gap
    // shows between them.
    const float cabin = P::RoundedBox(p, {0.5f, 0.38f}, {0.22f, 0.12f}, 0.08f);
    const float wheels = std::min(P::Circle(p, {0.3f, 0.72f}, 0.1f), P::Circle(p, {0.7f, 0.72f}, 0.1f));
    return std::min({body, cabin, wheels});
}

float Infinity(Vector2 p) {
    return std::min(P::Arc(p, {0.3f, 0.5f}, 0.17f, 0.07f, 0, 360), P::Arc(p, {0.7f, 0.5f}, 0.17f, 0.07f, 0, 360));
}

float Tick(Vector2 p) {
    return std::min(P::Stroke(p, {0.22f, 0.52f}, {0.42f, 0.72f}, 0.09f),
                    P::Stroke(p, {0.42f, 0.72f}, {0.8f, 0.3f}, 0.09f));
}

float Trophy(Vector2 p) {
    // A bowl on a stem and a foot, with a handle each side.
    const float bowl = std::max(P::Circle(p, {0.5f, 0.2f}, 0.3f), 0.2f - p.y);
    // The bowl is a circle cut off above y = 0.2; the rim lies on that cut and spans the same 0.3
    // to either side, so it covers the edge.
    const float rim = P::RoundedBox(p, {0.5f, 0.2f}, {0.3f, 0.045f}, 0.03f);
    const float handles = std::min(P::Arc(p, {0.22f, 0.32f}, 0.1f, 0.035f, 90, 270),
                                   P::Arc(p, {0.78f, 0.32f}, 0.1f, 0.035f, -90, 90));
    // Runs from y = 0.48 to 0.72: it starts inside the bowl, whose lowest point is 0.5, and ends
    // on the top edge of the foot.
    const float stem = P::RoundedBox(p, {0.5f, 0.6f}, {0.06f, 0.12f}, 0.02f);
    const float foot = P::RoundedBox(p, {0.5f, 0.78f}, {0.2f, 0.06f}, 0.04f);
    return std::min({bowl, rim, handles, stem, foot});
}

float Crown(Vector2 p) {
    const float band = P::RoundedBox(p, {0.5f, 0.7f}, {0.32f, 0.09f}, 0.03f);
    const float spikes = std::min({P::Triangle(p, {0.18f, 0.66f}, {0.24f, 0.3f}, {0.4f, 0.66f}),
                                   P::Triangle(p, {0.34f, 0.66f}, {0.5f, 0.22f}, {0.66f, 0.66f}),
                                   P::Triangle(p, {0.6f, 0.66f}, {0.76f, 0.3f}, {0.82f, 0.66f})});
    const float gems = std::min({P::Circle(p, {0.24f, 0.28f}, 0.055f), P::Circle(p, {0.5f, 0.2f}, 0.06f),
                                 P::Circle(p, {0.76f, 0.28f}, 0.055f)});
    // Taking 0.015 off a distance grows the shape by that much and rounds the spikes' sharp tips.
    return std::min({band, spikes - 0.015f, gems});
}

float Star(Vector2 p) {
    // Five points: a triangle from the centre to each tip, widened.
    float d = 1e9f;
    for (int i = 0; i < 5; ++i) {
        // Radians: a start of -90 degrees puts the first tip at the top, at y = 0.53 - 0.4 = 0.13,
        // and each further tip is 72 degrees on.
        const float a = -1.5708f + static_cast<float>(i) * 1.2566f;
        const float l = a - 0.45f, r = a + 0.45f;
        const Vector2 c{0.5f, 0.53f};
        d = std::min(d, P::Triangle(p, {c.x + 0.4f * std::cos(a), c.y + 0.4f * std::sin(a)},
                                    {c.x + 0.16f * std::cos(l), c.y + 0.16f * std::sin(l)},
                                    {c.x + 0.16f * std::cos(r), c.y + 0.16f * std::sin(r)}));
    }
    // The triangles' bases stop short of the centre, so a disc fills the middle.
    return std::min(d, P::Circle(p, {0.5f, 0.53f}, 0.17f)) - 0.01f;
}

// The tile is painted before the crack is cut, because Erase works on what is there already; it
// takes the shadow out along with the face.
void CrackedTile(P& painter) {
    Draw(painter, [](Vector2 p) { return P::RoundedBox(p, {0.5f, 0.5f}, {0.34f, 0.34f}, 0.08f); });
    // The crack runs across the tile in a zigzag.
    painter.Erase([](Vector2 p) {
        return std::min({P::Stroke(p, {0.2f, 0.38f}, {0.42f, 0.5f}, 0.035f),
                         P::Stroke(p, {0.42f, 0.5f}, {0.55f, 0.36f}, 0.035f),
                         P::Stroke(p, {0.55f, 0.36f}, {0.8f, 0.62f}, 0.035f)});
    });
}

}  // namespace

const std::vector<std::string>& HudIcons::Names() {
    static const std::vector<std::string> names{kGoalType1, kGoalType2, kGoalType3, kInfinity, kTick, kTrophy, kCrown, kStar};
    return names;
}

// A name that matches none of the constants gives back a clear picture.
IconPainter HudIcons::Paint(std::string_view name, int size) {
    IconPainter painter(size);
    if (name == kGoalType1) Draw(painter, Passenger);
    if (name == kGoalType2) Draw(painter, Car);
    if (name == kGoalType3) CrackedTile(painter);
    if (name == kInfinity) Draw(painter, Infinity);
    if (name == kTick) Draw(painter, Tick);
    if (name == kTrophy) Draw(painter, Trophy);
    if (name == kCrown) Draw(painter, Crown);
    if (name == kStar) Draw(painter, Star);
    return painter;
}

void HudIcons::Register(int size) { IconPainter::Register(Names(), &Paint, size); }
