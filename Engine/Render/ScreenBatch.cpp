/*
 * Turns rounded rectangles and text into one vertex and index buffer, cut into draws by texture
 * and clip. RoundedRect and Text build four corners at a time and pass them to Quad, which extends
 * the last draw or opens a new one. SetClip applies to the quads added after it, and pixelScale
 * has to be right before shapes go in. Clear empties the buffers and lifts the clip but leaves
 * pixelScale alone.
 */
#include "Engine/Render/ScreenBatch.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/TextLayout.h"

namespace Engine {

namespace {
void Pack(uint8_t (&out)[4], Color c) {
    // Clamping first keeps values above 1 from wrapping in the byte; 0.5 becomes 127.5 and rounds
    // to 128.
    out[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
    out[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
    out[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
    out[3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
}
}  // namespace

void ScreenBatch::Clear() {
    vertices.clear();
    indices.clear();
    draws.clear();
    shapes = glyphs = 0;
    clipped_ = false;
}

void ScreenBatch::SetClip(std::optional<UI::Rect> clip) {
    clipped_ = clip.has_value();
    if (clip) clip_ = *clip;
}

void ScreenBatch::Quad(const ScreenVertex (&v)[4], const TexturePtr& texture) {
    // Flat shapes sample nothing and glyph atlases are read only by glyphs,
    // so the two share draws; only an image needs a draw of its own. Every
    // draw costs a software rasteriser's calling thread, whatever its size.
    auto image = [](const TexturePtr& t) { return t && t->format() == Texture::Format::RGBA8; };
    bool same = false;
    // Only the last draw may grow, because joining an earlier one would change what covers what.
    // The clip rectangles matter only while clipping is on.
    if (!draws.empty() && draws.back().clipped == clipped_ && (!clipped_ || draws.back().clip == clip_)) {
        ScreenDraw& last = draws.back();
        if (last.texture == texture || (!texture && !image(last.texture))) {
            same = true;
        } else if (!last.texture && !image(texture)) {
            // A draw of flat shapes takes on the glyph atlas that follows, so a panel, its label
            // and another panel under one clip make a single draw.
            last.texture = texture;
            same = true;
        }
    }
    if (!same) {
        ScreenDraw d;
        d.texture = texture;
        d.clipped = clipped_;
        d.clip = clip_;
        d.firstIndex = static_cast<uint32_t>(indices.size());
        draws.push_back(d);
    }
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v, v + 4);
    // Two triangles share the diagonal from corner 0 to corner 2, so callers must pass the corners
    // in order around the edge.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    draws.back().indexCount += 6;
}

void ScreenBatch::RoundedRect(const UI::Rect& r, float radius, Color fill, Color outlineColor, float outlineWidth,
                              const TexturePtr& image) {
    // A clear fill still draws when a visible outline remains.
    if (r.Empty() || (fill.a <= 0 && (outlineWidth <= 0 || outlineColor.a <= 0))) return;
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // One pixel of margin for the antialiased edge.
    const float m = 1.0f / std::max(pixelScale, 0.5f);
    const float cx = r.x + hw, cy = r.y + hh;
    ScreenVertex v[4];
    const float xs[4] = {-1, 1, 1, -1}, ys[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        float lx = xs[i] * (hw + m), ly = ys[i] * (hh + m);
        ScreenVertex& q = v[i];
        q.x = cx + lx;
        q.y = cy + ly;
        // The margin pushes u and v slightly outside 0 to 1, so the image keeps its size on the
        // rectangle: 100 wide with a margin of 1 runs from -0.01 to 1.01.
        q.u = (lx + hw) / std::max(r.width, 1e-3f);
        q.v = (ly + hh) / std::max(r.height, 1e-3f);
        Pack(q.color, fill);
        q.localX = lx;
        q.localY = ly;
        q.halfW = hw;
        q.halfH = hh;
        // Limited to half the shorter side: a 40 by 20 box asked for radius 15 gets 10.
        q.radius = std::clamp(radius, 0.0f, std::min(hw, hh));
        q.outlineWidth = outlineWidth;
        Pack(q.outlineColor, outlineColor);
        q.mode = 0;
    }
    Quad(v, image);
    ++shapes;
}

void ScreenBatch::Text(std::string_view text, const UI::Rect& rect, float lineHeight, Color color, float alignX,
                       float alignY, bool heavy) {
    if (text.empty() || color.a <= 0 || lineHeight <= 0) return;
    TextBlock b = TextLayout::Layout(text, lineHeight, lineHeight * pixelScale, alignX, heavy);
    if (!b.texture) return;
    // The alignment fraction shares out the spare room: 60 wide text in a 100 wide box at 0.5
    // starts 20 in. Text wider than the box gets a negative offset and spills over.
    const float ox = rect.x + (rect.width - b.size.x) * alignX;
    const float oy = rect.y + (rect.height - b.size.y) * alignY;
    // Snap to whole drawable pixels so glyphs land on the atlas grid.
    auto snap = [&](float v) { return std::round(v * pixelScale) / pixelScale; };
    // The block is snapped once as a whole, so spacing between glyphs is untouched. At pixelScale
    // 2, 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5.
    const float sx = snap(ox), sy = snap(oy);
    for (const auto& g : b.quads) {
        ScreenVertex v[4];
        const float px[4] = {g.min.x, g.max.x, g.max.x, g.min.x}, py[4] = {g.min.y, g.min.y, g.max.y, g.max.y};
        const float pu[4] = {g.uvMin.x, g.uvMax.x, g.uvMax.x, g.uvMin.x}, pv[4] = {g.uvMin.y, g.uvMin.y, g.uvMax.y, g.uvMax.y};
        for (int i = 0; i < 4; ++i) {
            ScreenVertex& q = v[i];
            q = {};
            q.x = sx + px[i];
            q.y = sy + py[i];
            q.u = pu[i];
            q.v = pv[i];
            Pack(q.color, color);
            // Mode 1 marks glyph corners and mode 0 shapes; the reset above leaves the rectangle
            // fields at their defaults.
            q.mode = 1;
        }
        Quad(v, b.texture);
        ++glyphs;
    }
}

}  // namespace Engine
