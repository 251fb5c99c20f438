#pragma once
// The colour-blind mode's shapes: one flat, slightly raised mesh per symbol,
// one unit across, lying in the x-z plane and facing up.
#include "Engine/Render/Mesh.h"
#include "Game/Scripts/Visuals/BlockPalette.h"

class ColorSymbols {
public:
    static Engine::MeshPtr Mesh(BlockPalette::Symbol symbol);
    // The outline (x, y; about one unit across) the mesh is made from.
    static std::vector<Engine::Vector2> Outline(BlockPalette::Symbol symbol);
};
