#pragma once
#include "Game/Scripts/Visuals/VehicleMeshes.h"

// A rounded little hatchback: body, cabin with windows, four wheels, lamps.
class CarModel {
public:
    static const VehicleMeshes& Meshes();
};
