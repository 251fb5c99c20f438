#include "Game/Scripts/Core/LevelsContainer.h"

#include <algorithm>

#include "Game/Scripts/Common/TextFormat.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"
#include "Game/Scripts/Palettes/PaletteSetter.h"

const Engine::Prefab* LevelsContainer::GetLevelTemplate(int lvl) {
    SetLevelPalettes(lvl);
    const int t = static_cast<int>(_listTutors.size());
    const int n = static_cast<int>(_listLevels.size());
    // The saved index is never negative; should one come through anyway,
    // the game starts over rather than read before the list.
    lvl = std::max(lvl, 0);
    if (lvl < t) return &_listTutors[lvl];
    if (n <= 0) return nullptr;
    return &_listLevels[(lvl - t) % n];
}

LevelType LevelsContainer::TypeAt(int lvl) const {
    const int t = static_cast<int>(_listTutors.size());
    const int n = static_cast<int>(_levelTypes.size());
    if (lvl < 0) return LevelType::None;
    if (lvl < t) return LevelType::Tutorial;
    if (n <= 0) return LevelType::None;
    return _levelTypes[static_cast<size_t>((lvl - t) % n)];
}

int LevelsContainer::DisplayNumber(int lvl) const {
    return lvl - static_cast<int>(_listTutors.size()) + _trophyRoadStartValue;
}

std::string LevelsContainer::LevelLabel(int lvl, std::string_view levelFormat) const {
    if (lvl < static_cast<int>(_listTutors.size())) return "Tutorial " + std::to_string(lvl + 1);
    return TextFormat::Format(levelFormat, DisplayNumber(lvl));
}

std::string LevelsContainer::LabelOf(int lvl, std::string_view levelFormat) {
    if (const LevelsContainer* levels = Instance.Get()) return levels->LevelLabel(lvl, levelFormat);
    return TextFormat::Format(levelFormat, lvl + 1);
}

void LevelsContainer::SetLevelPalettes(int colorLevel) {
    PaletteSetter* setter = _paletteSetter.Get();
    if (!setter) return;
    if (_paletteGroups.empty()) {
        setter->SetColors(_defaultPalette.get());
        return;
    }
    if (const PaletteByGroup* group = GroupOf(colorLevel)) setter->SetColors(group->_paletteHolder.get());
}

const LevelsContainer::PaletteByGroup* LevelsContainer::GroupOf(int colorLevel) const {
    // A stretch runs up to the next group's start; the last one ends before
    // the number of regular levels, so looped passes keep the last palette.
    const int n = static_cast<int>(_listLevels.size());
    const PaletteByGroup* found = nullptr;
    for (size_t i = 0; i < _paletteGroups.size(); ++i) {
        const int start = _paletteGroups[i]._startFrom;
        const int end = i + 1 < _paletteGroups.size() ? _paletteGroups[i + 1]._startFrom : n;
        if (start <= colorLevel && colorLevel < end) found = &_paletteGroups[i];
    }
    return found;
}

void LevelsContainer::SetStartPalette(int lvl) {
    PaletteSetter* setter = _paletteSetter.Get();
    if (!setter) return;
    setter->SetColors(_defaultPalette.get());
    if (_paletteGroups.empty()) return;
    // Playing on from 0 each covered index applies its palette and the
    // others keep what came before, so the last covered index up to here wins.
    // No stretch reaches past the regular count or the last group's start.
    int reach = static_cast<int>(_listLevels.size());
    for (const PaletteByGroup& g : _paletteGroups) reach = std::max(reach, g._startFrom);
    for (int index = std::min(lvl, reach); index >= 0; --index)
        if (const PaletteByGroup* group = GroupOf(index)) {
            setter->SetColors(group->_paletteHolder.get());
            return;
        }
}
