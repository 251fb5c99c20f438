#pragma once
#include "Game/Scripts/Visuals/VehicleMeshes.h"

// A tall city bus: long body, a band of windows, a light roof, four wheels.
class BusModel {
public:
    static const VehicleMeshes& Meshes();
};
