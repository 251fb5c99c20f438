#pragma once
// Assembles a low-poly model from procedural parts: painted parts (they take
// the vehicle's colour) and detail parts (tyres, glass, lamps) whose colours
// live in their vertices. Split gives the model's left and right sides, each
// one mesh with the paint as submesh 0 and the details as submesh 1, so that
// one renderer a side carries paint, details and the outline around both.
// Only the paint is cut at the middle (a two-coloured vehicle is painted
// half and half); a detail keeps its own colours, so it goes whole to the
// side its middle is on rather than costing the triangles of a cut.
#include "Engine/Render/Mesh.h"

class ModelKit {
public:
    struct Sides {
        Engine::MeshPtr left, right;
    };

    void Paint(const Engine::Mesh& part, const Engine::Matrix4x4& place);
    void Detail(const Engine::Mesh& part, const Engine::Matrix4x4& place, Engine::Color color);
    // Cut at x = 0: left is x <= 0.
    Sides Split() const;
    // The whole model as one mesh (paint, then details), for parts that are not split.
    Engine::MeshPtr Whole() const;

    static Engine::Matrix4x4 At(Engine::Vector3 position, Engine::Vector3 euler = {},
                                Engine::Vector3 scale = Engine::Vector3::one());

private:
    Engine::Mesh paint_, details_, leftDetails_, rightDetails_;
};
