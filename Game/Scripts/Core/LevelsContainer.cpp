#include "Game/Scripts/Core/LevelsContainer.h"

#include "Game/Scripts/Palettes/PaletteHolder.h"
#include "Game/Scripts/Palettes/PaletteSetter.h"

const Engine::Prefab* LevelsContainer::GetLevelTemplate(int lvl) {
    SetLevelPalettes(lvl);
    const int t = static_cast<int>(_listTutors.size());
    const int n = static_cast<int>(_listLevels.size());
    if (lvl < t) return &_listTutors[lvl];
    if (n <= 0) return nullptr;
    return &_listLevels[(lvl - t) % n];
}

void LevelsContainer::SetLevelPalettes(int colorLevel) {
    PaletteSetter* setter = _paletteSetter.Get();
    if (!setter) return;
    if (_paletteGroups.empty()) {
        setter->SetColors(_defaultPalette.get());
        return;
    }
    // A stretch runs up to the next group's start; the last one ends before
    // the number of regular levels, so looped passes keep the last palette.
    const int n = static_cast<int>(_listLevels.size());
    for (size_t i = 0; i < _paletteGroups.size(); ++i) {
        const int start = _paletteGroups[i]._startFrom;
        const int end = i + 1 < _paletteGroups.size() ? _paletteGroups[i + 1]._startFrom : n;
        if (start <= colorLevel && colorLevel < end) setter->SetColors(_paletteGroups[i]._paletteHolder.get());
    }
}
