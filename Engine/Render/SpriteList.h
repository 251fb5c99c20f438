#pragma once
// The frame's camera-facing and flat quads in the world: text labels and
// particles, built on the CPU in world space and drawn after everything
// else with blending, grouped by texture.
#include <cstdint>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class Scene;
struct RenderView;

struct SpriteVertex {
    float pos[3];
    float u, v;  // glyphs: atlas pixels; shapes: 0..1
    uint8_t color[4];
    float mode;  // 0 glyph, 1 soft disc, 2 paper square
};

struct SpriteDraw {
    TexturePtr texture;  // null for shapes
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class SpriteList {
public:
    void Build(const Scene* scene, const RenderView& view);
    void Clear();
    bool empty() const { return indices.empty(); }

    std::vector<SpriteVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SpriteDraw> draws;
    int labels = 0;
    int glyphs = 0;
    int particles = 0;

private:
    void Quad(const Vector3 (&corners)[4], const Vector2 (&uv)[4], Color color, float mode, const TexturePtr& texture);
};

}  // namespace Engine
