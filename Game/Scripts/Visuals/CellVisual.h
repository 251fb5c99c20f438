#pragma once
// The look of one board cell under its node: the soft floor tile (the exit
// row warm and marked with chevrons), the raised obstacle block, the tunnel
// mouth arch with its count label, and the cracked tile of a breaking cell
// in pieces that its break animation can move. GridCell shows and hides them.
#include "Engine/Math/Math.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextLabel.h"

class CellVisual {
public:
    struct Parts {
        Engine::MeshRenderer* tile = nullptr;
        Engine::GameObject* obstacle = nullptr;
        Engine::GameObject* tunnel = nullptr;
        Engine::TextLabel* tunnelCount = nullptr;
        Engine::GameObject* breaking = nullptr;  // its children are the tile's pieces
    };
    // `checker` alternates two tile tones like a board; obstacle, tunnel and
    // breaking models start switched off.
    static Parts Build(Engine::Transform& cell, bool exit, bool checker);

    static constexpr float kTileTop = 0.0f;  // vehicles stand on y = 0
};
