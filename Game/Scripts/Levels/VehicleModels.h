#pragma once
// The per-model numbers of the vehicles (assets/Vehicles.json): seats, the
// time of the departure drive and of the drive to the tray. The level builder
// configures every vehicle from them, so level files stay short.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "Game/Scripts/Gameplay/VehicleType.h"
#include "Game/Scripts/Levels/ContentError.h"

class VehicleModels {
public:
    struct Model {
        int capacity = 3;
        float exitTime = 1.0f;
        float entrySpeed = 1.0f;
    };

    const Model& Of(VehicleType t) const { return models_[static_cast<int>(t)]; }

    // {"PLANE": {"capacity": 6, "exitTime": 1.5, "entrySpeed": 1.2}, ...}: every model once.
    static VehicleModels Load(const std::filesystem::path& path);
    static VehicleModels Parse(std::string_view text, const std::string& fileName);

private:
    std::array<Model, kVehicleTypeCount> models_{};
};
