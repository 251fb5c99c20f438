/*
 * Keeps a list of glyph atlases and finds or makes the one for a line height and weight. Get
 * rounds the height with BucketFor, looks for a match, and otherwise converts pixels to points and
 * opens the font. All of it works on one shared State, created on first use, so calls must not
 * overlap across threads.
 */
#include "Engine/Render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <list>
#include <memory>

namespace Engine {

namespace {
struct Entry {
    int size;
    bool heavy;
    std::unique_ptr<FontAtlas> atlas;
};
struct State {
    std::string path = Fonts::FindDefaultFont();
    std::list<Entry> atlases;  // most recently used first
    float heightPerPoint = 0;  // line height of the font at 1 point
    std::string reported;      // the path last reported as unusable
};
State& S() {
    static State s;
    return s;
}

TTF_Font* Open(int pointSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    return TTF_OpenFont(S().path.c_str(), pointSize);
}
}  // namespace

std::string Fonts::FindDefaultFont(const std::vector<std::string>& firstLookIn) {
    std::vector<std::filesystem::path> folders(firstLookIn.begin(), firstLookIn.end());
    const char* env = std::getenv("XDG_DATA_DIRS");
    std::string dataDirs = env && *env ? env : "/usr/local/share:/usr/share";
    // Splits at colons and skips empty parts; without a further colon the end of the text is used,
    // and start = end + 1 then ends the loop.
    for (size_t start = 0; start <= dataDirs.size();) {
        size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        if (end > start) {
            const std::filesystem::path fonts = std::filesystem::path(dataDirs.substr(start, end - start)) / "fonts";
            // Debian and Ubuntu, Arch, Fedora.
            for (const char* sub : {"truetype/dejavu", "TTF", "dejavu-sans-fonts", "dejavu"})
                folders.push_back(fonts / sub);
        }
        start = end + 1;
    }
    for (const auto& folder : folders) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / kDefaultFontFile, ec)) return (folder / kDefaultFontFile).string();
    }
    return std::string("/usr/share/fonts/truetype/dejavu/") + kDefaultFontFile;
}

// The atlases and the measured height belong to the old font, so they go with its path.
void Fonts::SetFontPath(std::string path) {
    Clear();
    S().path = std::move(path);
}

const std::string& Fonts::fontPath() { return S().path; }

int Fonts::BucketFor(float px) {
    // Taking off 0.01 keeps float noise from reaching the next size: 16.005 gives 16, 16.02 gives
    // 17.
    int p = static_cast<int>(std::ceil(std::max(1.0f, px) - 0.01f));
    if (p <= 20) return p;
    // Steps widen with size: 21 becomes 22, 49 becomes 52, 130 becomes 136.
    if (p <= 48) return (p + 1) / 2 * 2;
    if (p <= 128) return (p + 3) / 4 * 4;
    return std::min(512, (p + 7) / 8 * 8);
}

// The returned atlas stays owned by the list: Clear, SetFontPath or eviction by later calls
// destroys it.
FontAtlas* Fonts::Get(float px, bool heavy) {
    State& s = S();
    const int size = BucketFor(px);
    for (auto it = s.atlases.begin(); it != s.atlases.end(); ++it) {
        if (it->size == size && it->heavy == heavy) {
            s.atlases.splice(s.atlases.begin(), s.atlases, it);
            return s.atlases.front().atlas.get();
        }
    }
    if (s.heightPerPoint <= 0) {
        // Line heights are asked for; fonts are opened by point size.
        if (TTF_Font* probe = Open(100)) {
            s.heightPerPoint = static_cast<float>(TTF_FontHeight(probe)) / 100.0f;
            TTF_CloseFont(probe);
        }
    }
    // A font 117 pixels high at 100 points gives 1.17 a point, so a size of 28 opens at
    // lround(23.93) = 24 points.
    TTF_Font* f = s.heightPerPoint > 0 ? Open(std::max(1, static_cast<int>(std::lround(size / s.heightPerPoint)))) : nullptr;
    if (!f) {
        if (s.reported != s.path) {
            std::cerr << "commute: cannot open the font " << s.path << ": " << TTF_GetError() << "\n";
            s.reported = s.path;
        }
        return nullptr;
    }
    TTF_SetFontKerning(f, 1);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (heavy) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // The new atlas enters at the front before trimming, so the one just made is not the one
    // dropped.
    s.atlases.push_front({size, heavy, std::make_unique<FontAtlas>(f, size)});
    while (static_cast<int>(s.atlases.size()) > kMaxAtlases) s.atlases.pop_back();
    return s.atlases.front().atlas.get();
}

int Fonts::atlasCount() { return static_cast<int>(S().atlases.size()); }

void Fonts::Clear() {
    S().atlases.clear();
    S().heightPerPoint = 0;
}

}  // namespace Engine
