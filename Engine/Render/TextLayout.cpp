/*
 * Turns UTF-8 text into positioned glyph rectangles, using the metrics of a font atlas chosen by
 * pixel height. Layout decodes the text, walks it once with a pen that advances glyph by glyph,
 * and closes a line at each newline. Alignment needs the widest line, so it is a second pass that
 * shifts finished quads sideways. Measure runs the same layout and keeps only the size.
 */
#include "Engine/Render/TextLayout.h"

#include <algorithm>

#include "Engine/Render/Fonts.h"

namespace Engine {

// The lead byte gives the sequence length, and the following bytes add six bits each: C3 A9
// becomes (3 << 6) | 0x29 = 0xE9. A stray byte or a sequence cut off by the end of the text yields
// U+FFFD and moves on by one byte, so the loop always ends.
std::vector<uint32_t> TextLayout::DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xfffd;
        int len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3fu);
            len = 2;
        } else if ((c >> 4) == 0xe && i + 2 < s.size()) {
            cp = ((c & 0x0fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3fu);
            len = 3;
        } else if ((c >> 3) == 0x1e && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3fu);
            len = 4;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

TextBlock TextLayout::Layout(std::string_view text, float lineHeight, float pixelHeight, float alignX, bool heavy) {
    TextBlock block;
    FontAtlas* atlas = Fonts::Get(pixelHeight, heavy);
    std::vector<uint32_t> cps = DecodeUtf8(text);
    block.lines = 1 + static_cast<int>(std::count(cps.begin(), cps.end(), '\n'));
    // Without an atlas the block still reports its line count and height, but has no quads and a
    // null texture, which SpriteList::Build checks for.
    if (!atlas || lineHeight <= 0) {
        block.size = {0, lineHeight * block.lines};
        return block;
    }
    block.texture = atlas->texture();
    // Converts atlas pixels to the caller's units: a line of 0.4 units over a 40 pixel atlas line
    // gives 0.01.
    const float scale = lineHeight / atlas->lineHeight();
    const float skip = atlas->lineSkip() * scale;
    // First the glyphs of each line at pen positions, then the lines aligned.
    struct Line {
        size_t first, count;
        float width;
    };
    std::vector<Line> lines;
    size_t lineStart = 0;
    float pen = 0;
    uint32_t prev = 0;
    // Runs one step past the end so the last line is closed too; empty text therefore makes one
    // empty line.
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == '\n') {
            lines.push_back({lineStart, block.quads.size() - lineStart, pen});
            lineStart = block.quads.size();
            pen = 0;
            // Stops kerning from reaching across the line break.
            prev = 0;
            continue;
        }
        uint32_t cp = cps[i];
        if (prev) pen += atlas->Kerning(prev, cp) * scale;
        const Glyph& g = atlas->GetGlyph(cp);
        // Glyphs without pixels get no quad but still advance the pen.
        if (g.width > 0) {
            TextQuad q;
            // Only finished lines are in the list, so its size is the index of the current line.
            float top = (static_cast<float>(lines.size()) * atlas->lineSkip() + g.offsetY) * scale;
            q.min = {pen + g.offsetX * scale, top};
            q.max = {q.min.x + g.width * scale, top + g.height * scale};
            q.uvMin = {static_cast<float>(g.x), static_cast<float>(g.y)};
            q.uvMax = {static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)};
            block.quads.push_back(q);
        }
        pen += g.advance * scale;
        prev = cp;
    }
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    for (const auto& l : lines) {
        float shift = (widest - l.width) * alignX;
        for (size_t k = l.first; k < l.first + l.count; ++k) {
            block.quads[k].min.x += shift;
            block.quads[k].max.x += shift;
        }
    }
    // Three lines take two line skips plus one full line height.
    block.size = {widest, skip * static_cast<float>(lines.size() - 1) + lineHeight};
    return block;
}

Vector2 TextLayout::Measure(std::string_view text, float lineHeight, bool heavy) {
    return Layout(text, lineHeight, lineHeight, 0.0f, heavy).size;
}

}  // namespace Engine
