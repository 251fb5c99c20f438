#pragma once
// Paints small screen icons in code: shapes given by their signed distance
// (negative inside, in icon units where the picture spans 0..1 with y
// running down), laid one over another with antialiased edges, then handed
// over as an RGBA texture for a screen image. Every icon of the game is made
// this way, so the game ships no picture files for them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Texture.h"

class IconPainter {
public:
    using Shape = std::function<float(Engine::Vector2)>;

    explicit IconPainter(int size);
    int size() const { return size_; }

    // Lays `shape` in `color` over what is painted already, moved by `offset`.
    void Paint(const Shape& shape, Engine::Color color, Engine::Vector2 offset = {});
    // Clears what `shape` covers, so the button shows through.
    void Erase(const Shape& shape);
    // The painted colour of a pixel, straight alpha.
    Engine::Color At(int x, int y) const;
    // Straight-alpha RGBA; clear pixels carry white so the edges of light
    // shapes do not darken when the picture is filtered.
    Engine::TexturePtr ToTexture() const;

    // Hands each of `names`, painted `size` pixels square by `paint`, to the
    // sprite library under its name. A picture is painted once a run for each
    // name and size: building the screens again registers the kept one.
    static void Register(const std::vector<std::string>& names, IconPainter (*paint)(std::string_view, int), int size);

    // Distances to the basic shapes.
    static float Circle(Engine::Vector2 p, Engine::Vector2 centre, float radius);
    // A stroke from `a` to `b` with round ends.
    static float Stroke(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b, float halfWidth);
    static float RoundedBox(Engine::Vector2 p, Engine::Vector2 centre, Engine::Vector2 halfSize, float radius);
    static float Triangle(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
    // A piece of a ring with round ends, from `fromDegrees` counter-clockwise
    // to `toDegrees` as seen on screen (0 points right, 90 up).
    static float Arc(Engine::Vector2 p, Engine::Vector2 centre, float radius, float halfWidth, float fromDegrees,
                     float toDegrees);

private:
    int size_;
    std::vector<Engine::Color> pixels_;  // premultiplied
};
