#pragma once
#include "Game/Scripts/Visuals/VehicleMeshes.h"

// A toy propeller plane: round fuselage, wide wings, tail, a turning propeller.
class PlaneModel {
public:
    static const VehicleMeshes& Meshes();
};
