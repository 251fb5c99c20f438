#pragma once
// The shared materials of the board, the vehicles and the passengers, made
// once by name so that a palette can recolour every object that uses one
// ("Vehicle_RED", "Cell_Light", ...). Parts whose colours are painted into
// their vertices (wheels, windows, marks) use the white "Details" material.
#include <string_view>
#include <vector>

#include "Engine/Render/Material.h"
#include "Game/Scripts/Gameplay/BlockColor.h"

class VisualMaterials {
public:
    // One per BlockColor, indexed by its value: vehicles' and passengers' paint.
    static Engine::MaterialPtr Vehicle(BlockColor c);
    static std::vector<Engine::MaterialPtr> VehicleSet();
    static Engine::MaterialPtr Passenger(BlockColor c);
    static std::vector<Engine::MaterialPtr> PassengerSet();
    static Engine::MaterialPtr Details();
    // A board or scenery material of this name and colour (made on first use).
    static Engine::MaterialPtr Surface(std::string_view name, Engine::Color color, float shininess = 0,
                                       const char* shader = Engine::Material::kLit);
};
