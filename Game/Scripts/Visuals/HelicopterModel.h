#pragma once
#include "Game/Scripts/Visuals/VehicleMeshes.h"

// A round helicopter: bubble cabin, tail boom with fin, skids, turning rotors.
class HelicopterModel {
public:
    static const VehicleMeshes& Meshes();
};
