#pragma once
// Builds the look of a vehicle under its node: the five model records of
// GamePiece::_vehicles, each with its left and right painted renderers (the
// first, and only, entry of each side list carries the outline), its cover
// with a "?" mark, turning rotors, colour-blind symbols and the fourteen
// shared paint materials. GamePiece's SetModel and SetColor do the rest.
#include <vector>

#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Visuals/VehicleMeshes.h"

class VehicleVisual {
public:
    static const VehicleMeshes& MeshesOf(VehicleType type);
    // One model record under `parent`; its root starts switched off.
    static GamePiece::Vehicle Build(VehicleType type, Engine::Transform& parent);
    // All five, in VehicleType order, ready for GamePiece::_vehicles.
    static std::vector<GamePiece::Vehicle> BuildAll(Engine::Transform& parent);
};
