#pragma once
// The meshes of one vehicle model, made once and shared by every vehicle of
// that model (so a board of cars is drawn in a few instanced calls).
#include <vector>

#include "Engine/Render/Mesh.h"

struct VehicleMeshes {
    // A part that turns on its own: a rotor, a propeller.
    struct Spinning {
        Engine::MeshPtr mesh;
        Engine::Vector3 position;
        Engine::Vector3 axis;
        float degreesPerSecond = 0;
    };
    Engine::MeshPtr left, right;  // submesh 0 painted, 1 details
    Engine::MeshPtr cover;        // the tarp over a covered vehicle
    float coverTop = 0.5f;        // height of the cover's top, for its "?" mark
    std::vector<Spinning> spinning;
    // Where the colour-blind symbols sit on each side (left; right mirrors x).
    Engine::Vector3 symbolPlace{-0.17f, 0.5f, 0.0f};
    float symbolSize = 0.2f;
    // The soft shadow on the ground under the model (x, z).
    Engine::Vector2 shadowSize{0.9f, 1.05f};
};
