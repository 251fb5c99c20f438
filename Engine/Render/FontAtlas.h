#pragma once
// One font at one pixel size: glyphs are rasterised on first use into a
// single-channel atlas texture that grows when it is full. Text is drawn from
// these atlases, so a label costs one textured quad a glyph.
#include <cstdint>
#include <unordered_map>

#include "Engine/Render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

struct Glyph {
    float advance = 0;    // pen movement in atlas pixels
    float offsetX = 0;    // quad corner relative to the pen, x right
    float offsetY = 0;    // ... and relative to the line's top, y down
    int x = 0, y = 0;     // place in the atlas
    int width = 0, height = 0;
};

class FontAtlas {
public:
    // Takes ownership of the font.
    FontAtlas(TTF_Font* font, int pixelSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t previous, uint32_t next) const;
    int pixelSize() const { return pixelSize_; }
    // Height of a line (ascent plus descent) and the distance between lines.
    float lineHeight() const { return lineHeight_; }
    float lineSkip() const { return lineSkip_; }
    const TexturePtr& texture() const { return texture_; }
    // How many glyphs have been rasterised so far (each at most once).
    int rasterisedGlyphs() const { return rasterised_; }

private:
    bool Place(int w, int h, int& x, int& y);
    TTF_Font* font_;
    int pixelSize_;
    float lineHeight_ = 0, lineSkip_ = 0;
    TexturePtr texture_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    int rasterised_ = 0;
};

}  // namespace Engine
