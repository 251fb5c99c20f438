#pragma once
// What the last frame drew, the same for every backend: the null renderer
// counts exactly what the GL renderer would issue.
namespace Engine {

struct RenderStats {
    int renderers = 0;      // mesh renderers drawn
    int drawCalls = 0;      // batches issued over all passes
    int triangles = 0;      // triangles of the main pass
    int shadowCasters = 0;  // renderers drawn into the shadow map
    int outlined = 0;       // renderers drawn with an outline
    int transparent = 0;    // renderers drawn after the opaque ones
    int textLabels = 0;     // world-space labels
    int glyphs = 0;         // glyph quads, world and screen
    int particles = 0;      // live particles drawn
    int screenQuads = 0;    // 2D shapes, images and glyphs drawn on top
    long long frames = 0;   // frames rendered so far
};

}  // namespace Engine
