/*
 * Looks up glyphs by code point, and on a miss renders one with SDL_ttf, crops it to its ink and
 * copies its alpha into a shared texture. GetGlyph drives this and asks Place for room; Place
 * packs left to right in rows and enlarges the texture when a row no longer fits. Glyph positions
 * are kept in pixels, so a place already handed out keeps its numbers when the texture grows.
 */
#include "Engine/Render/FontAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace Engine {

FontAtlas::FontAtlas(TTF_Font* font, int pixelSize)
    : font_(font), pixelSize_(pixelSize), texture_(std::make_shared<Texture>(256, 256, Texture::Format::Alpha8)) {
    lineHeight_ = static_cast<float>(TTF_FontHeight(font_));
    lineSkip_ = static_cast<float>(TTF_FontLineSkip(font_));
}

FontAtlas::~FontAtlas() { TTF_CloseFont(font_); }

// Shelf packing with one pixel of padding: a 10x12 glyph lands at (1,1) and an 8x14 one beside it
// at (12,1), and the next shelf then starts at y = 1 + 14 + 1 = 16.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    const int pad = 1;
    Texture& t = *texture_;
    if (w + 2 * pad > t.width()) {
        return false;
    }
    if (shelfX_ + w + pad > t.width()) {
        shelfX_ = pad;
        shelfY_ += shelfHeight_ + pad;
        shelfHeight_ = 0;
    }
    // Growth runs 256x256, 512x512, 1024x1024, 1024x2048, 1024x4096, and then Place gives up.
    while (shelfY_ + h + pad > t.height()) {
        if (t.height() >= 4096) return false;
        t.Resize(t.width() < 1024 ? t.width() * 2 : t.width(), t.height() * 2);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + pad;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const Glyph& FontAtlas::GetGlyph(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = static_cast<float>(advance);
    // Space and control characters get an advance but no picture.
    SDL_Surface* s = (cp > ' ') ? TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (argb) {
            SDL_LockSurface(argb);
            // Crop to the inked box so the atlas holds no empty margins.
            int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
            auto alphaAt = [&](int x, int y) {
                const auto* row = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
                uint32_t px;
                std::memcpy(&px, row + static_cast<size_t>(x) * 4, 4);
                return static_cast<uint8_t>(px >> 24);
            };
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    if (alphaAt(x, y)) {
                        x0 = std::min(x0, x), y0 = std::min(y0, y);
                        x1 = std::max(x1, x), y1 = std::max(y1, y);
                    }
            if (x1 >= x0 && y1 >= y0) {
                int w = x1 - x0 + 1, h = y1 - y0 + 1, ax = 0, ay = 0;
                if (Place(w, h, ax, ay)) {
                    Texture& t = *texture_;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            t.pixels()[static_cast<size_t>(ay + y) * t.width() + ax + x] = alphaAt(x0 + x, y0 + y);
                    t.MarkChanged();
                    g.x = ax;
                    g.y = ay;
                    g.width = w;
                    g.height = h;
                    // The surface starts at the pen, shifted left by a negative bearing.
                    g.offsetX = static_cast<float>(x0 + std::min(0, minx));
                    g.offsetY = static_cast<float>(y0);
                }
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
        }
    }
    ++rasterised_;
    // A glyph that could not be drawn is stored too, with zero size, so it is not tried again. The
    // returned reference survives later insertions, since unordered_map does not move its
    // elements.
    return glyphs_.emplace(cp, g).first->second;
}

float FontAtlas::Kerning(uint32_t previous, uint32_t next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, next));
}

}  // namespace Engine
