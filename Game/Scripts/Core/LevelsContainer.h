#pragma once
// The catalogue of level templates: the tutorial levels, played once, then
// the regular levels, repeated for ever. It maps the saved level index to the
// template to clone, and on every such lookup recolours the game with the
// palette of that index's stretch of levels.
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

class PaletteHolder;
class PaletteSetter;

class LevelsContainer : public Engine::Component {
public:
    struct PaletteByGroup {
        int _startFrom = 0;
        std::shared_ptr<const PaletteHolder> _paletteHolder;
    };

    int _trophyRoadStartValue = 0;
    int _visualizedLoopsAmount = 5;
    std::vector<Engine::Prefab> _listTutors;
    std::vector<Engine::Prefab> _listLevels;
    std::shared_ptr<const PaletteHolder> _defaultPalette;
    Engine::Ref<PaletteSetter> _paletteSetter;
    std::vector<PaletteByGroup> _paletteGroups;

    int TrophyRoadStartValue() const { return _trophyRoadStartValue; }
    int VisualizedLoopsAmount() const { return _visualizedLoopsAmount; }
    const std::vector<Engine::Prefab>& Tutorials() const { return _listTutors; }
    const std::vector<Engine::Prefab>& Levels() const { return _listLevels; }

    // Index 0 .. T-1 are the tutorials, then the regular levels loop; null
    // once the tutorials are done when there are no regular levels. The
    // palette of the index is applied first, whatever is returned.
    const Engine::Prefab* GetLevelTemplate(int lvl);
    // At start-up: the colours a player who played every level up to `lvl`
    // would see now, the default palette where no stretch reached.
    void SetStartPalette(int lvl);

private:
    void SetLevelPalettes(int colorLevel);
    // The group whose stretch covers the index (the last one where stretches overlap), or null.
    const PaletteByGroup* GroupOf(int colorLevel) const;
};
