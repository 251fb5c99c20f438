/*
 * Draws each settings icon from shape functions over a unit square whose y grows downwards. A
 * shape function gives a point's signed distance to an outline, below zero inside, so the smaller
 * of two distances joins shapes and the larger keeps their overlap. The name picks a drawing
 * function, which lays paints and erases on one IconPainter in order, so a later step covers or
 * cuts what the earlier ones left.
 */
#include "Game/Scripts/UI/SettingsIcons.h"

#include <algorithm>
#include <cmath>


using Engine::Color;
using Engine::Vector2;
using P = IconPainter;

namespace {

constexpr Color kFace = Color::Hex(0xffffff);

// The list must hold at least one distance, because std::min over an empty list is undefined.
float Union(std::initializer_list<float> d) { return std::min(d); }

void Gear(P& painter) {
    const Vector2 c{0.5f, 0.5f};
    painter.Paint(
        [=](Vector2 p) {
            float d = P::Circle(p, c, 0.27f);
            // Eight teeth, 45 degrees apart: i = 2 gives a = 1.57 and dir = (0, 1). Each stroke
            // starts 0.22 from the centre, inside the 0.27 body, so tooth and body join without a
            // gap.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 4;
                const Vector2 dir{std::cos(a), std::sin(a)};
                d = std::min(d, P::Stroke(p, c + dir * 0.22f, c + dir * 0.36f, 0.075f));
            }
            return d;
        },
        kFace);
    painter.Erase([=](Vector2 p) { return P::Circle(p, c, 0.115f); });
}

// A speaker facing right, its cone opening at x = 0.52.
float Speaker(Vector2 p) {
    // Subtracting 0.02 from the triangle's distance grows it by that much and rounds its corners.
    return Union({P::RoundedBox(p, {0.25f, 0.5f}, {0.1f, 0.12f}, 0.03f),
                  P::Triangle(p, {0.24f, 0.5f}, {0.52f, 0.2f}, {0.52f, 0.8f}) - 0.02f});
}

void SoundOn(P& painter) {
    painter.Paint(
        [](Vector2 p) {
            return Union({Speaker(p), P::Arc(p, {0.5f, 0.5f}, 0.15f, 0.045f, -48, 48),
                          P::Arc(p, {0.5f, 0.5f}, 0.3f, 0.045f, -52, 52)});
        },
        kFace);
}

void SoundOff(P& painter) {
    painter.Paint(
        [](Vector2 p) {
            return Union({Speaker(p), P::Stroke(p, {0.63f, 0.38f}, {0.87f, 0.62f}, 0.05f),
                          P::Stroke(p, {0.63f, 0.62f}, {0.87f, 0.38f}, 0.05f)});
        },
        kFace);
}

// A phone seen from the front, its screen cut out.
void Phone(P& painter) {
    painter.Paint([](Vector2 p) { return P::RoundedBox(p, {0.5f, 0.5f}, {0.17f, 0.28f}, 0.07f); }, kFace);
    painter.Erase([](Vector2 p) { return P::RoundedBox(p, {0.5f, 0.47f}, {0.105f, 0.18f}, 0.02f); });
}

void VibrationOn(P& painter) {
    Phone(painter);
    // Short buzz marks either side.
    painter.Paint(
        [](Vector2 p) {
            return Union({P::Stroke(p, {0.22f, 0.38f}, {0.22f, 0.62f}, 0.035f),
                          P::Stroke(p, {0.1f, 0.43f}, {0.1f, 0.57f}, 0.035f),
                          P::Stroke(p, {0.78f, 0.38f}, {0.78f, 0.62f}, 0.035f),
                          P::Stroke(p, {0.9f, 0.43f}, {0.9f, 0.57f}, 0.035f)});
        },
        kFace);
}

// A slash from top left to bottom right, with a clear gap around it so it
// reads over the picture below.
void StrikeThrough(P& painter) {
    // The wider erase has to come first, since after the paint it would wipe out the slash too.
    // The picture below must already be drawn.
    painter.Erase([](Vector2 p) { return P::Stroke(p, {0.16f, 0.14f}, {0.84f, 0.86f}, 0.095f); });
    painter.Paint([](Vector2 p) { return P::Stroke(p, {0.16f, 0.14f}, {0.84f, 0.86f}, 0.05f); }, kFace);
}

void VibrationOff(P& painter) {
    Phone(painter);
    StrikeThrough(painter);
}

// An almond eye: where two large circles overlap.
float Eye(Vector2 p) { return std::max(P::Circle(p, {0.5f, 0.82f}, 0.5f), P::Circle(p, {0.5f, 0.18f}, 0.5f)); }

void OpenEye(P& painter) {
    // The two circles overlap from y = 0.32 to 0.68. Adding 0.07 to the distance shrinks that to
    // 0.39 to 0.61, so the erase leaves a rim for the pupil and its highlight to go inside.
    painter.Paint(Eye, kFace);
    painter.Erase([](Vector2 p) { return Eye(p) + 0.07f; });
    painter.Paint([](Vector2 p) { return P::Circle(p, {0.5f, 0.5f}, 0.13f); }, kFace);
    painter.Erase([](Vector2 p) { return P::Circle(p, {0.54f, 0.46f}, 0.045f); });
}

void SymbolsOff(P& painter) {
    OpenEye(painter);
    StrikeThrough(painter);
}

}  // namespace

const std::vector<std::string>& SettingsIcons::Names() {
    // A new icon needs an entry here and a branch in Paint; with the entry alone it is registered
    // blank.
    static const std::vector<std::string> names{kGear,         kSoundOn,      kSoundOff, kVibrationOn,
                                                kVibrationOff, kSymbolsOn,    kSymbolsOff};
    return names;
}

IconPainter SettingsIcons::Paint(std::string_view name, int size) {
    IconPainter painter(size);
    if (name == kGear) Gear(painter);
    if (name == kSoundOn) SoundOn(painter);
    if (name == kSoundOff) SoundOff(painter);
    if (name == kVibrationOn) VibrationOn(painter);
    if (name == kVibrationOff) VibrationOff(painter);
    if (name == kSymbolsOn) OpenEye(painter);
    if (name == kSymbolsOff) SymbolsOff(painter);
    return painter;
}

void SettingsIcons::Register(int size) { IconPainter::Register(Names(), &Paint, size); }
