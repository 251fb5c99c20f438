#pragma once
// World vectors to board grid coordinates and to the ground plane.
#include "Engine/Math/Math.h"

class Vector3Extensions {
public:
    // (x, z) truncated toward zero: (2.9, 7, -0.5) is (2, 0), (-1.5, 0, 3.99) is (-1, 3).
    static Engine::Vector2Int XZToVector2(Engine::Vector3 v);
    // The same vector with y set to 0.
    static Engine::Vector3 Vector3XZ(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
};
