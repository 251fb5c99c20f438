/*
 * Turns the live particles and text labels into one vertex and index buffer plus a list of draws,
 * rebuilt from nothing on every Build. Particles go in first and labels after them, so labels
 * blend over particles. Both end in Quad, which appends four corners and decides whether the
 * current draw can go on. Labels get their glyph rectangles from TextLayout in world units, and
 * Build places these on the label's own axes or the camera's.
 */
#include "Engine/Render/SpriteList.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderView.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
// Clamping first keeps out-of-range colours from wrapping; 0.5 becomes 128.
uint8_t B(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

void SpriteList::Clear() {
    vertices.clear();
    indices.clear();
    draws.clear();
    labels = glyphs = particles = 0;
}

void SpriteList::Quad(const Vector3 (&c)[4], const Vector2 (&uv)[4], Color color, float mode,
                      const TexturePtr& texture) {
    // Only the last draw is extended, so the order of quads is kept. Textures A, A, B, A give
    // three draws, while particles, which all pass null, share one.
    if (draws.empty() || draws.back().texture != texture) {
        draws.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
    }
    // Indices count from the start of the whole buffer, not from the draw. Corners must come in
    // order around the quad, as the two triangles share the diagonal from corner 0 to corner 2.
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({{c[i].x, c[i].y, c[i].z}, uv[i].x, uv[i].y, {B(color.r), B(color.g), B(color.b), B(color.a)}, mode});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    draws.back().indexCount += 6;
}

void SpriteList::Build(const Scene* scene, const RenderView& view) {
    Clear();
    // The camera's axes, for quads that face it.
    const Matrix4x4 camToWorld = view.view.Inverse();
    const Vector3 camRight = camToWorld.MultiplyVector({1, 0, 0}).Normalized();
    const Vector3 camUp = camToWorld.MultiplyVector({0, 1, 0}).Normalized();
    // Screen pixels per world unit at distance 1.
    const float focal = 0.5f * static_cast<float>(view.height) * view.projection.m[1][1];

    for (const ParticleSystem* ps : ParticleSystem::All()) {
        // A null scene means the particles of all scenes are taken.
        if (scene && &ps->gameObject().scene() != scene) continue;
        const bool confetti = ps->look == ParticleSystem::Look::Confetti;
        for (const auto& p : ps->particles()) {
            float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            // Size runs linearly from p.size to p.size * endSize over the lifetime: size 2 with
            // endSize 0.5 is 1.5 at half age. Alpha fades the same way.
            float size = p.size * (1.0f + (ps->endSize - 1.0f) * t);
            Color c = p.color;
            c.a *= 1.0f + (ps->endAlpha - 1.0f) * t;
            if (size <= 0 || c.a <= 0) continue;
            Vector3 r = camRight, u = camUp;
            float hw = size * 0.5f, hh = size * 0.5f;
            if (confetti) {
                // Paper turns over as it falls: spin in the view plane and
                // squash one side with the flip.
                float a = p.spin * kDeg2Rad;
                Vector3 r2 = camRight * std::cos(a) + camUp * std::sin(a);
                Vector3 u2 = camUp * std::cos(a) - camRight * std::sin(a);
                r = r2;
                u = u2;
                // The height factor swings between 0.15 and 0.75, so a piece seen edge-on remains
                // a thin strip. It uses half the spin angle: at spin 180 the cosine is 0 and the
                // factor 0.15.
                hh *= 0.6f * std::fabs(std::cos(p.spin * 0.5f * kDeg2Rad)) + 0.15f;
            }
            Vector3 corners[4] = {p.position - r * hw + u * hh, p.position + r * hw + u * hh,
                                  p.position + r * hw - u * hh, p.position - r * hw - u * hh};
            const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            Quad(corners, uv, c, confetti ? 2.0f : 1.0f, nullptr);
            ++particles;
        }
    }

    for (const TextLabel* tm : TextLabel::All()) {
        if (scene && &tm->gameObject().scene() != scene) continue;
        if (tm->text.empty() || tm->color.a <= 0) continue;
        const Transform& t = tm->transform();
        Vector3 origin = t.position();
        Vector3 scale = t.lossyScale();
        // Only the y scale counts, and its sign is dropped; the object's x scale does not stretch
        // the text.
        float lineHeight = tm->characterSize * std::fabs(scale.y);
        if (lineHeight <= 0) continue;
        Vector3 right, up;
        if (tm->faceCamera) {
            right = camRight;
            up = camUp;
        } else {
            right = t.rotation() * Vector3::right();
            up = t.rotation() * Vector3::up();
        }
        // Distance along the view direction, not straight to the camera. Labels behind or almost
        // at the camera are skipped, which also keeps the division below away from zero.
        float depth = Vector3::Dot(origin - view.position, view.forward);
        if (depth <= 0.01f || (tm->maxDepth > 0 && depth > tm->maxDepth)) continue;
        // With a view height of 1000 and a projection term of 2, focal is 1000, so a line of 0.4
        // units at depth 10 covers 40 pixels. The clamp below limits only the size glyphs are
        // rasterised at; the quads keep their world size.
        float pixels = lineHeight * focal / depth;
        TextBlock b = TextLayout::Layout(tm->text, lineHeight, std::clamp(pixels, 6.0f, 256.0f), tm->alignX, tm->heavy);
        if (!b.texture) continue;
        // Moves the block so that its anchor point lands on the origin: an anchor of 0.5 shifts it
        // by half its size.
        const float ox = -b.size.x * tm->anchorX, oy = -b.size.y * tm->anchorY;
        if (tm->shadowColor.a > 0) {
            // The shadow sits down and right by a tenth of a line, just behind the text.
            const float d = lineHeight * 0.08f;
            Vector3 back = tm->faceCamera ? view.forward : Vector3::Cross(right, up).Normalized();
            // Shadow quads must be added before the text to be drawn under it. They are not
            // counted in glyphs.
            for (const auto& g : b.quads) {
                auto at = [&](float x, float y) { return origin + right * (ox + x + d) - up * (oy + y + d) + back * 0.01f; };
                Vector3 corners[4] = {at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y), at(g.min.x, g.max.y)};
                const Vector2 uv[4] = {{g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMin.x, g.uvMax.y}};
                Quad(corners, uv, tm->shadowColor, 0.0f, b.texture);
            }
        }
        for (const auto& g : b.quads) {
            // Layout y runs down while the up axis points up, hence the minus.
            auto at = [&](float x, float y) { return origin + right * (ox + x) - up * (oy + y); };
            Vector3 corners[4] = {at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y), at(g.min.x, g.max.y)};
            const Vector2 uv[4] = {{g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMin.x, g.uvMax.y}};
            Quad(corners, uv, tm->color, 0.0f, b.texture);
            ++glyphs;
        }
        ++labels;
    }
}

}  // namespace Engine
