#pragma once
// Board grid coordinates to world vectors: the grid's y runs along the world's z.
#include "Engine/Math/Math.h"

class Vector2IntExtensions {
public:
    static Engine::Vector3 ToVector3XZ(Engine::Vector2Int v) {
        return {static_cast<float>(v.x), 0.0f, static_cast<float>(v.y)};
    }
};
