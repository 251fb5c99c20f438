/*
 * Turns signed distances into pixels and pixels into textures. Paint and Erase sample a shape at
 * every pixel centre and turn the distance into coverage, working on premultiplied colours; At
 * converts back to straight alpha, and ToTexture reads the picture through it. The static shape
 * functions supply the distances, and callers combine them into larger shapes. Register keeps the
 * finished textures for the whole run, so a paint function is called only for a name and size not
 * seen before.
 */
#include "Game/Scripts/UI/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Engine/Render/SpriteLibrary.h"

using Engine::Color;
using Engine::Vector2;

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = Dot(ab, ab);
    // The nearest point's share of the way from a to b, clamped so that points past an end measure
    // to that end. When a and b coincide it is 0, which avoids dividing by zero and gives the
    // distance to a.
    const float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).Magnitude();
}
}  // namespace

// A size below 1 becomes 1. The pixel count is computed from size_, so size_ must stay declared
// before pixels_ in the class.
IconPainter::IconPainter(int size) : size_(std::max(size, 1)), pixels_(static_cast<size_t>(size_) * size_, Color::clear()) {}

void IconPainter::Paint(const Shape& shape, Color color, Vector2 offset) {
    const float pixel = 1.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            // At size 128 a pixel is 1/128 wide: a centre exactly on the shape's edge gets a cover
            // of 0.5, and one 1/256 or more inside gets 1.
            const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            // Half a pixel either side of the edge blends: a smooth rim at any size.
            const float cover = std::clamp(0.5f - shape(p - offset) / pixel, 0.0f, 1.0f);
            if (cover <= 0) continue;
            const float a = color.a * cover;
            Color& d = pixels_[static_cast<size_t>(y) * size_ + x];
            // The new colour is multiplied by its alpha here, while the stored one already carries
            // its own; leaving out either would give wrong rims where soft edges overlap.
            d.r = color.r * a + d.r * (1 - a);
            d.g = color.g * a + d.g * (1 - a);
            d.b = color.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
}

void IconPainter::Erase(const Shape& shape) {
    const float pixel = 1.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            // The complement of the coverage in Paint: 0 well inside the shape, 0.5 on its edge, 1
            // outside.
            const float keep = 1 - std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            Color& d = pixels_[static_cast<size_t>(y) * size_ + x];
            d = d * keep;
        }
}

Color IconPainter::At(int x, int y) const {
    const Color& c = pixels_[static_cast<size_t>(std::clamp(y, 0, size_ - 1)) * size_ + std::clamp(x, 0, size_ - 1)];
    if (c.a <= 0) return Color(1, 1, 1, 0);
    // Alpha is above zero here, so the premultiplication can be divided out.
    return Color(c.r / c.a, c.g / c.a, c.b / c.a, c.a);
}

Engine::TexturePtr IconPainter::ToTexture() const {
    auto texture = std::make_shared<Engine::Texture>(size_, size_, Engine::Texture::Format::RGBA8);
    auto& out = texture->pixels();
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const Color c = At(x, y);
            uint8_t* px = &out[(static_cast<size_t>(y) * size_ + x) * 4];
            px[0] = byte(c.r);
            px[1] = byte(c.g);
            px[2] = byte(c.b);
            px[3] = byte(c.a);
        }
    texture->MarkChanged();
    return texture;
}

void IconPainter::Register(const std::vector<std::string>& names, IconPainter (*paint)(std::string_view, int), int size) {
    static std::map<std::pair<std::string, int>, Engine::TexturePtr> painted;
    for (const std::string& name : names) {
        // A new key starts with an empty pointer, which is what triggers the painting below. Size
        // is part of the key, so the same name at 64 and 128 is kept as two textures.
        Engine::TexturePtr& texture = painted[{name, size}];
        if (!texture) texture = paint(name, size).ToTexture();
        Engine::SpriteLibrary::Register(name, texture);
    }
}

float IconPainter::Circle(Vector2 p, Vector2 centre, float radius) { return (p - centre).Magnitude() - radius; }

float IconPainter::Stroke(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    return SegmentDistance(p, a, b) - halfWidth;
}

float IconPainter::RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    // q is measured from the centre of the corner's rounding. For a half size of 0.34 and a radius
    // of 0.08, a point 0.34 to the right of the centre has q = (0.08, -0.26), giving 0.08 + 0 -
    // 0.08 = 0, the edge; the centre itself gives -0.34.
    const Vector2 q{std::abs(p.x - centre.x) - halfSize.x + radius, std::abs(p.y - centre.y) - halfSize.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float IconPainter::Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
    // Inside when p is on the same side of all three edges, whatever the winding.
    const float s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -edge : edge;
}

float IconPainter::Arc(Vector2 p, Vector2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    // Screen y runs down; the angles are taken with y up, as on a clock face.
    const Vector2 q{p.x - centre.x, centre.y - p.y};
    // Brings the sweep into 0 up to 360, so -90 to 90 and 270 to 90 both give 180.
    const float sweep = std::fmod(std::fmod(toDegrees - fromDegrees, 360.0f) + 360.0f, 360.0f);
    float angle = std::atan2(q.y, q.x) * Engine::kRad2Deg - fromDegrees;
    angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    // Within the sweep the distance is to the ring's middle line; elsewhere the nearer end point
    // counts, which makes the round ends.
    if (angle <= sweep) return std::abs(q.Magnitude() - radius) - halfWidth;
    auto end = [&](float degrees) {
        const float r = degrees * Engine::kDeg2Rad;
        return Vector2{centre.x + std::cos(r) * radius, centre.y - std::sin(r) * radius};
    };
    return std::min((p - end(fromDegrees)).Magnitude(), (p - end(toDegrees)).Magnitude()) - halfWidth;
}
