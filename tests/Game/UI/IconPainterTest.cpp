// Painting icons in code: shapes land where their distance says, with soft
// rims, layers blend over each other, and the texture keeps straight alpha.
#include "Game/Scripts/UI/IconPainter.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Vector2;
using P = IconPainter;

// An even size puts the icon's middle on a border between pixels: 0.5 * 40 = 20, so a sample at
// the centre reads pixel 20, just past the middle.
constexpr int kSize = 40;

// The pixel whose centre is nearest to the point (icon units).
Color Sample(const IconPainter& p, Vector2 at) {
    // The casts truncate, so (0.05, 0.05) reads pixel (2, 2). Coordinates must stay below 1, since
    // 1 would give index 40, one past the last pixel.
    return p.At(static_cast<int>(at.x * kSize), static_cast<int>(at.y * kSize));
}

TEST(IconPainterTest, ADiscIsSolidInsideClearOutsideAndSoftOnItsRim) {
    IconPainter p(kSize);
    // A rim that does not fall on pixel borders.
    p.Paint([](Vector2 q) { return P::Circle(q, {0.5f, 0.5f}, 0.31f); }, Color::Hex(0xff0000));
    EXPECT_EQ(Sample(p, {0.5f, 0.5f}), Color(1, 0, 0, 1));
    EXPECT_EQ(Sample(p, {0.05f, 0.05f}).a, 0.0f);
    // Along a row through the centre the rim pixels are neither clear nor solid.
    int soft = 0;
    // The radius is 0.31 * 40 = 12.4 pixels, so the row crosses the rim near x = 7.6 and x = 32.4.
    // The limits of 1 to 4 leave room for two soft pixels at each crossing.
    for (int x = 0; x < kSize; ++x) {
        const float a = p.At(x, kSize / 2).a;
        if (a > 0.02f && a < 0.98f) ++soft;
    }
    EXPECT_GE(soft, 1);
    EXPECT_LE(soft, 4);
}

TEST(IconPainterTest, LayersBlendOverWhatIsPaintedAndAnOffsetMovesTheShape) {
    IconPainter p(kSize);
    auto box = [](Vector2 q) { return P::RoundedBox(q, {0.5f, 0.5f}, {0.4f, 0.4f}, 0); };
    p.Paint(box, Color::Hex(0x000000));
    // Half-opaque white over solid black gives 1 * 0.5 + 0 * 0.5 = 0.5 per channel, while alpha
    // stays 0.5 + 1 * 0.5 = 1.
    p.Paint(box, Color(1, 1, 1, 0.5f));
    const Color grey = Sample(p, {0.5f, 0.5f});
    EXPECT_NEAR(grey.r, 0.5f, 1e-4f);
    EXPECT_NEAR(grey.a, 1.0f, 1e-4f);

    IconPainter moved(kSize);
    // The distance function still describes a disc at 0.3; the offset of 0.4 makes it land at 0.7.
    moved.Paint([](Vector2 q) { return P::Circle(q, {0.3f, 0.3f}, 0.1f); }, Color::white(), {0.4f, 0.4f});
    EXPECT_EQ(Sample(moved, {0.3f, 0.3f}).a, 0.0f);
    EXPECT_EQ(Sample(moved, {0.7f, 0.7f}).a, 1.0f);
}

TEST(IconPainterTest, EraseCutsAHoleThroughEveryLayer) {
    IconPainter p(kSize);
    p.Paint([](Vector2 q) { return P::RoundedBox(q, {0.5f, 0.5f}, {0.45f, 0.45f}, 0.1f); }, Color::white());
    p.Erase([](Vector2 q) { return P::Circle(q, {0.5f, 0.5f}, 0.15f); });
    EXPECT_EQ(Sample(p, {0.5f, 0.5f}).a, 0.0f);
    EXPECT_EQ(Sample(p, {0.2f, 0.2f}).a, 1.0f);
}

TEST(IconPainterTest, TheTextureHoldsStraightAlphaWithWhiteUnderClearPixels) {
    IconPainter p(kSize);
    p.Paint([](Vector2 q) { return P::Circle(q, {0.5f, 0.5f}, 0.3f); }, Color::Hex(0x1d3557, 0.5f));
    const Engine::TexturePtr t = p.ToTexture();
    ASSERT_EQ(t->width(), kSize);
    ASSERT_EQ(t->format(), Engine::Texture::Format::RGBA8);
    // Four bytes per pixel, row after row: (20 * 40 + 20) * 4 = 3280. The colour bytes stay whole
    // at half alpha, where premultiplied ones would be about half as large. Alpha 0.5 * 255 =
    // 127.5 is stored as 128.
    const uint8_t* centre = &t->pixels()[(static_cast<size_t>(kSize / 2) * kSize + kSize / 2) * 4];
    EXPECT_EQ(centre[0], 0x1d);
    EXPECT_EQ(centre[2], 0x57);
    EXPECT_EQ(centre[3], 128);
    const uint8_t* corner = &t->pixels()[0];
    // Black under clear pixels would bleed into the rim as a dark fringe when the texture is
    // filtered.
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[3], 0);
}

TEST(IconPainterTest, DistancesAreNegativeInsideAndPositiveOutside) {
    const Vector2 a{0.2f, 0.8f}, b{0.8f, 0.8f}, c{0.5f, 0.2f};
    // For the cut corner, the rounding circle sits at (0.3, 0.3) with radius 0.2. The point (0.12,
    // 0.12) is about 0.255 from it, so it is outside although the square box would contain it.
    struct Case {
        const char* what;
        float distance;
        bool inside;
    } cases[] = {
        {"triangle centre", P::Triangle({0.5f, 0.6f}, a, b, c), true},
        {"triangle centre, other winding", P::Triangle({0.5f, 0.6f}, a, c, b), true},
        {"beside the triangle", P::Triangle({0.1f, 0.2f}, a, b, c), false},
        {"on a stroke", P::Stroke({0.5f, 0.52f}, {0.1f, 0.5f}, {0.9f, 0.5f}, 0.05f), true},
        {"past a stroke's end", P::Stroke({0.98f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, 0.05f), false},
        {"rounded box corner cut off", P::RoundedBox({0.12f, 0.12f}, {0.5f, 0.5f}, {0.4f, 0.4f}, 0.2f), false},
        {"inside the rounded box", P::RoundedBox({0.2f, 0.5f}, {0.5f, 0.5f}, {0.4f, 0.4f}, 0.2f), true},
        // An arc from 300 degrees round through 0 to 90: on screen, up is smaller y.
        {"arc at 0 degrees", P::Arc({0.8f, 0.5f}, {0.5f, 0.5f}, 0.3f, 0.05f, -60, 90), true},
        {"arc at 90 degrees, the top", P::Arc({0.5f, 0.2f}, {0.5f, 0.5f}, 0.3f, 0.05f, -60, 90), true},
        {"arc at 180 degrees is not swept", P::Arc({0.2f, 0.5f}, {0.5f, 0.5f}, 0.3f, 0.05f, -60, 90), false},
        {"arc at 270 degrees, the bottom, is not swept", P::Arc({0.5f, 0.8f}, {0.5f, 0.5f}, 0.3f, 0.05f, -60, 90), false},
        {"inside the ring's hole", P::Arc({0.55f, 0.5f}, {0.5f, 0.5f}, 0.3f, 0.05f, -60, 90), false},
    };
    // Only the sign is compared, so a distance of exactly 0 counts as outside.
    for (const Case& k : cases) EXPECT_EQ(k.distance < 0, k.inside) << k.what << ": " << k.distance;
}

}  // namespace
