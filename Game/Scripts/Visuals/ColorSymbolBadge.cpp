/*
 * Each late update works out a colour number for the left and right symbol from the vehicle or
 * passenger above, then hands both to Show. The number stays -1, which hides the symbol, while the
 * mode shared by all badges is off.
 */
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Visuals/ColorSymbols.h"
#include "Game/Scripts/Visuals/VisualMaterials.h"

namespace {
// -1: nothing to show.
void Show(Engine::MeshRenderer* r, int color, int& shown) {
    if (!r) return;
    // The remembered value starts at -2, which matches neither a colour nor -1, so the first call
    // always takes effect.
    if (color == shown) return;
    shown = color;
    r->SetEnabled(color >= 0);
    if (color < 0) return;
    auto c = static_cast<BlockColor>(color);
    r->mesh = ColorSymbols::Mesh(BlockPalette::SymbolOf(c));
    r->SetSharedMaterial(VisualMaterials::Surface(
        std::string("Symbol_") + (BlockPalette::InkOn(c).r > 0.5f ? "Light" : "Dark"), BlockPalette::InkOn(c), 0,
        Engine::Material::kUnlit));
}
}  // namespace

void ColorSymbolBadge::LateUpdate() {
    int l = -1, r = -1;
    if (mode_) {
        if (const GamePiece* piece = GetComponentInParent<GamePiece>(true)) {
            // A hidden vehicle keeps -1 on both sides.
            if (!piece->_hidden) {
                l = static_cast<int>(piece->thisColor);
                r = static_cast<int>(piece->_twoColors ? piece->secondColor : piece->thisColor);
            }
        } else if (const LinePiece* passenger = GetComponentInParent<LinePiece>(true)) {
            l = r = static_cast<int>(passenger->thisColor);
        }
    }
    Show(left.Get(), l, shownLeft_);
    Show(right.Get(), r, shownRight_);
}
