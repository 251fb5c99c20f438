#pragma once
// The level road's low-poly pieces, each made once and shared by every node
// that uses it (so the road draws in a few instanced calls): the pads of
// common, bonus and boss levels, their trims, the ground strip under the road
// and the trees beside it. Painted parts are white and take their material's
// colour; trims and trees carry their colours in their vertices.
#include "Engine/Render/Mesh.h"

class RoadModels {
public:
    // A round cushion lying flat, its top at y = 0.
    static Engine::MeshPtr CommonPad();
    // A five-pointed star cushion, its top at y = 0.
    static Engine::MeshPtr BonusPad();
    // A bigger round cushion for a boss level, its top at y = 0.
    static Engine::MeshPtr BossPad();
    // The white rim around a pad's foot (radius of the pad it belongs to).
    static Engine::MeshPtr Rim(float radius);
    // A golden crown with five points, standing on y = 0.
    static Engine::MeshPtr Crown();
    // A boss pad's trims: its plate and a crown at the back of the pad.
    static Engine::MeshPtr BossTrim();
    // A flat ground strip along z from 0 to `length`, `width` wide,
    // cut in rows so that the curved world bends it smoothly.
    static Engine::MeshPtr GroundStrip(float width, float length, float rowLength);
    // A round little tree (trunk and two-tier crown), standing on y = 0.
    static Engine::MeshPtr Tree();
    // A low round bush.
    static Engine::MeshPtr Bush();
};
