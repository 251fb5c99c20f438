#pragma once
// The catalogue of level templates: the tutorial levels, played once, then
// the regular levels, repeated for ever. It maps the saved level index to the
// template to clone, and on every such lookup recolours the game with the
// palette of that index's stretch of levels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/LevelType.h"

class PaletteHolder;
class PaletteSetter;

class LevelsContainer : public Engine::Component {
public:
    static inline Engine::Ref<LevelsContainer> Instance;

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
    // The kind of each regular level, in the order of _listLevels.
    std::vector<LevelType> _levelTypes;

    int TrophyRoadStartValue() const { return _trophyRoadStartValue; }
    int VisualizedLoopsAmount() const { return _visualizedLoopsAmount; }
    const std::vector<Engine::Prefab>& Tutorials() const { return _listTutors; }
    const std::vector<Engine::Prefab>& Levels() const { return _listLevels; }

    // Index 0 .. T-1 are the tutorials, then the regular levels loop; null
    // once the tutorials are done when there are no regular levels. The
    // palette of the index is applied first, whatever is returned.
    const Engine::Prefab* GetLevelTemplate(int lvl);
    // The kind of the level at a saved index: Tutorial for the tutorials,
    // else the regular level's own (None when unknown).
    LevelType TypeAt(int lvl) const;
    // The number players see for a saved index past the tutorials: the
    // road's node number, the title's number and every "unlocks at" label
    // count alike (the first regular level is TrophyRoadStartValue).
    int DisplayNumber(int lvl) const;
    // `levelFormat` with the number past the tutorials ("Level {0}"),
    // "Tutorial N" before.
    std::string LevelLabel(int lvl, std::string_view levelFormat = "Level {0}") const;
    // The label of a saved index by the catalogue of the scene, or the
    // format with index + 1 when there is none.
    static std::string LabelOf(int lvl, std::string_view levelFormat = "Level {0}");
    // At start-up: the colours a player who played every level up to `lvl`
    // would see now, the default palette where no stretch reached.
    void SetStartPalette(int lvl);

protected:
    void Awake() override { Instance = this; }

private:
    void SetLevelPalettes(int colorLevel);
    // The group whose stretch covers the index (the last one where stretches overlap), or null.
    const PaletteByGroup* GroupOf(int colorLevel) const;
};
