#pragma once
// The catalogue file (assets/Levels/catalogue.json) and everything it names:
//   {"trophyRoadStartValue": 1, "visualizedLoopsAmount": 5,
//    "tutorials": ["Tutorial_01.json", ...], "levels": ["Level_001.json", ...],
//    "defaultPalette": "Palettes/Meadow",
//    "paletteGroups": [{"startFrom": 0, "palette": "Palettes/Meadow"}, ...]}
// Level files are named relative to the catalogue's folder, palettes by
// resource path. Reading checks every level file and palette; anything wrong
// throws a ContentError naming the file, the JSON path and what was expected.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Scripts/Levels/LevelFile.h"

class PaletteHolder;

struct LevelCatalogue {
    struct PaletteGroup {
        int startFrom = 0;
        std::shared_ptr<const PaletteHolder> palette;
    };

    int trophyRoadStartValue = 0;
    int visualizedLoopsAmount = 5;
    std::vector<std::shared_ptr<const LevelFile>> tutorials;
    std::vector<std::shared_ptr<const LevelFile>> levels;
    std::shared_ptr<const PaletteHolder> defaultPalette;
    std::vector<PaletteGroup> paletteGroups;

    static LevelCatalogue Load(const std::filesystem::path& file);
    // One level file as the whole catalogue: no tutorials, the default
    // palette of the shipped catalogue when given.
    static LevelCatalogue Single(std::shared_ptr<const LevelFile> level,
                                 std::shared_ptr<const PaletteHolder> palette);
};
