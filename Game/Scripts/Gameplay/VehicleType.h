#pragma once
// The vehicle model, and the names level files, the state dump and the tools
// spell it with. Cheap on purpose: most of the game needs only the model, not
// the vehicle component.
#include <cstdint>
#include <optional>
#include <string_view>

// Indexes GamePiece::_vehicles.
enum class VehicleType : int32_t { PLANE = 0, CAR = 1, HELICOPTER = 2, BIKE = 3, BUS = 4 };
inline constexpr int kVehicleTypeCount = 5;

inline constexpr std::string_view kVehicleTypeNames[kVehicleTypeCount] = {"PLANE", "CAR", "HELICOPTER", "BIKE",
                                                                          "BUS"};

// Empty for a value outside the five.
inline constexpr std::string_view VehicleTypeName(VehicleType t) {
    int i = static_cast<int>(t);
    return i >= 0 && i < kVehicleTypeCount ? kVehicleTypeNames[i] : std::string_view{};
}

inline constexpr std::optional<VehicleType> ParseVehicleType(std::string_view name) {
    for (int i = 0; i < kVehicleTypeCount; ++i)
        if (kVehicleTypeNames[i] == name) return static_cast<VehicleType>(i);
    return std::nullopt;
}
