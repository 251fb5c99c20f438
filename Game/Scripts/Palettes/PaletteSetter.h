#pragma once
// Recolours the game: copies a palette's materials into the shared materials
// that the board, the vehicles and the scenery draw with, so every object
// that uses them changes at once.
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class PaletteHolder;

class PaletteSetter : public Engine::Component {
public:
    static inline Engine::Ref<PaletteSetter> Instance;

    std::vector<Engine::MaterialPtr> _setMats;

    // Entry i of the palette goes into shared material i. A palette shorter
    // than the list is a content error: the copy stops with std::out_of_range
    // at the first missing entry, the earlier ones copied.
    void SetColors(const PaletteHolder* paletteHolder);

protected:
    void Awake() override { Instance = this; }
};
