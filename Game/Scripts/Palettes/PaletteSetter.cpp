/*
 * Pairs palette and shared materials by index: a null on either side is skipped without shifting
 * later pairs, surplus palette entries are ignored, and a null palette changes nothing.
 */
#include "Game/Scripts/Palettes/PaletteSetter.h"

#include <stdexcept>
#include <string>

#include "Game/Scripts/Palettes/PaletteHolder.h"

void PaletteSetter::SetColors(const PaletteHolder* paletteHolder) {
    if (!paletteHolder) return;
    const auto& source = paletteHolder->PaletteMats();
    for (size_t i = 0; i < _setMats.size(); ++i) {
        if (i >= source.size())
            throw std::out_of_range(paletteHolder->name() + ": no material for shared material " + std::to_string(i));
        if (_setMats[i] && source[i]) _setMats[i]->CopyPropertiesFrom(*source[i]);
    }
}
