#pragma once
// One passenger queue, front first; slot i sits at local (0, 0, _spacing * i).
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class LinePiece;

class PieceLine : public Engine::Component {
public:
    std::vector<Engine::Ref<LinePiece>> _linedPieces;
    float _spacing = 1.0f;
    // Visible slots; passengers beyond them wait hidden.
    int _length = 4;
    float _updateSpeed = 1.0f;
};
