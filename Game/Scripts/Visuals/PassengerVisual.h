#pragma once
// A passenger: a small rounded figure (body and head in the paint, two dark
// eyes looking along +z) with its colour-blind symbol on the chest.
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Mesh.h"

class PassengerVisual {
public:
    static Engine::MeshPtr FigureMesh();
    // The figure under `parent`, painted white until its owner sets the colour.
    static Engine::MeshRenderer* Build(Engine::Transform& parent);
};
