#pragma once
#include "Game/Scripts/Visuals/VehicleMeshes.h"

// A chubby scooter: two fat tyres, a painted body with its front shield, a
// seat and the handlebar.
class BikeModel {
public:
    static const VehicleMeshes& Meshes();
};
