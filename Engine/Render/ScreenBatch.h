#pragma once
// 2D shapes drawn over the 3D scene, in window pixels (origin top left, y
// down), in painter's order: rounded rectangles (flat, outlined or showing an
// image) and text. Shapes are antialiased by their distance to the edge, so
// corners stay smooth at any scale. The renderer turns window pixels into
// drawable pixels with `pixelScale` (2 on a high-density screen) and lays
// text out at the drawable size, so glyphs stay crisp.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Rect.h"

namespace Engine {

struct ScreenVertex {
    float x, y;           // window pixels
    float u, v;           // image: 0..1; glyph: atlas pixels
    uint8_t color[4];
    float localX, localY; // from the shape's centre, pixels
    float halfW, halfH;
    float radius, outlineWidth;
    uint8_t outlineColor[4];
    float mode;           // 0 shape, 1 glyph
};

struct ScreenDraw {
    TexturePtr texture;  // null: flat shapes
    bool clipped = false;
    UI::Rect clip;       // window pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class ScreenBatch {
public:
    void Clear();
    bool empty() const { return indices.empty(); }
    float pixelScale = 1.0f;

    // Everything added until the next call is cut to `clip` (none: the whole window).
    void SetClip(std::optional<UI::Rect> clip);
    void RoundedRect(const UI::Rect& rect, float radius, Color fill, Color outlineColor = Color::clear(),
                     float outlineWidth = 0, const TexturePtr& image = nullptr);
    // Text with lines `lineHeight` pixels tall, placed in `rect` by the
    // fractions alignX (0 left .. 1 right) and alignY (0 top .. 1 bottom).
    void Text(std::string_view text, const UI::Rect& rect, float lineHeight, Color color, float alignX = 0.5f,
              float alignY = 0.5f, bool heavy = false);

    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ScreenDraw> draws;
    int shapes = 0;
    int glyphs = 0;

private:
    void Quad(const ScreenVertex (&v)[4], const TexturePtr& texture);
    bool clipped_ = false;
    UI::Rect clip_;
};

}  // namespace Engine
