#pragma once
// Where text gets its glyphs: the font file (DejaVu Sans Bold unless set,
// looked up where the system keeps its fonts) opened at a few pixel sizes, one atlas each. Requested sizes are
// rounded up to the next cached size, so text that grows in an animation
// reuses a handful of atlases instead of making one a frame; the least
// recently used atlases are dropped beyond a limit.
#include <string>
#include <vector>

#include "Engine/Render/FontAtlas.h"

namespace Engine {

class Fonts {
public:
    static constexpr const char* kDefaultFontFile = "DejaVuSans-Bold.ttf";
    // The first `kDefaultFontFile` in `firstLookIn`, then in the font folders
    // of the system's data folders ($XDG_DATA_DIRS, /usr/local/share and
    // /usr/share when unset). When none has it: where Debian keeps it, so the
    // message about it names a likely place.
    static std::string FindDefaultFont(const std::vector<std::string>& firstLookIn = {});
    static constexpr int kMaxAtlases = 24;

    static void SetFontPath(std::string path);
    static const std::string& fontPath();
    // The atlas for text whose lines are `lineHeightPixels` tall, or null when
    // the font cannot be opened (said once on stderr, naming the file).
    // `heavy` adds synthetic weight for titles.
    static FontAtlas* Get(float lineHeightPixels, bool heavy = false);
    // The cached size used for a requested line height.
    static int BucketFor(float lineHeightPixels);
    static int atlasCount();
    // Drops every atlas (a new font, a new test).
    static void Clear();
};

}  // namespace Engine
