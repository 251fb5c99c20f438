#pragma once
// Places the glyphs of a UTF-8 text: lines split at '\n', each line
// `lineHeight` units tall, aligned left, centred or right inside the block.
// The block's top left is at (0, 0) with y running down; units are whatever
// the caller draws in (window pixels for screen text, world units for labels,
// given the pixel height the text will have on screen for crisp glyphs).
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Texture.h"

namespace Engine {

struct TextQuad {
    Vector2 min, max;      // corners in block units
    // In atlas pixels: the atlas may grow while a frame's texts are laid
    // out, and pixel places stay valid when it does.
    Vector2 uvMin, uvMax;
};

struct TextBlock {
    std::vector<TextQuad> quads;
    Vector2 size;         // width of the longest line, height of all lines
    TexturePtr texture;   // the atlas; null when no font could be opened
    int lines = 0;
};

class TextLayout {
public:
    // `pixelHeight` picks the atlas (the line height on screen, in pixels);
    // `lineHeight` is the line height in the caller's units.
    static TextBlock Layout(std::string_view text, float lineHeight, float pixelHeight, float alignX = 0.0f,
                            bool heavy = false);
    static Vector2 Measure(std::string_view text, float lineHeight, bool heavy = false);
    static std::vector<uint32_t> DecodeUtf8(std::string_view text);
};

}  // namespace Engine
