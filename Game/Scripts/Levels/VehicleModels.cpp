/*
 * Turns the vehicle table's JSON text into one filled record per vehicle type, or throws
 * ContentError at the first fault, with the file and the JSON path. Load only reads the bytes and
 * hands them to Parse, which first refuses unknown model names and then walks the enum, so a
 * returned table has a checked record for every type.
 */
#include "Game/Scripts/Levels/VehicleModels.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonText.h"

using json = nlohmann::json;

VehicleModels VehicleModels::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "$", "expected a readable vehicle model table");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

VehicleModels VehicleModels::Parse(std::string_view text, const std::string& file) {
    Engine::JsonText::Failure failure;
    std::optional<json> parsed = Engine::JsonText::Parse(text, failure);
    if (!parsed) throw ContentError(file, failure.path, failure.message);
    const json& root = *parsed;
    if (!root.is_object()) throw ContentError(file, "$", "expected an object with one record a vehicle model");
    VehicleModels m;
    // Unknown names are looked for before missing ones, so a misspelt "PLAIN" is reported under
    // its own name and not as a missing PLANE.
    for (auto it = root.begin(); it != root.end(); ++it)
        if (!ParseVehicleType(it.key()))
            throw ContentError(file, "$." + it.key(), "expected a vehicle model name (PLANE, CAR, HELICOPTER, BIKE, BUS)");
    // Record i goes to models_[i], the index that Of computes from the type; the order of records
    // in the file does not matter.
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        std::string name(VehicleTypeName(static_cast<VehicleType>(i)));
        std::string p = "$." + name;
        if (!root.contains(name)) throw ContentError(file, p, "expected the record of this model");
        const json& r = root.at(name);
        if (!r.is_object()) throw ContentError(file, p, "expected an object {capacity, exitTime, entrySpeed}");
        for (auto f = r.begin(); f != r.end(); ++f)
            if (f.key() != "capacity" && f.key() != "exitTime" && f.key() != "entrySpeed")
                throw ContentError(file, p + "." + f.key(), "expected one of the fields capacity, exitTime, entrySpeed");
        Model& model = m.models_[i];
        // The order of the tests matters: get<int> runs only on a field that exists and is an
        // integer. A capacity written as 3.0 is refused, since the parser holds it as a float.
        if (!r.contains("capacity") || !r.at("capacity").is_number_integer() || r.at("capacity").get<int>() < 1)
            throw ContentError(file, p + ".capacity", "expected a whole number of seats, at least 1");
        model.capacity = r.at("capacity").get<int>();
        // Both times may be left out and then keep the 1.0 of Model; a field that is present but
        // null is refused, not taken as absent.
        auto seconds = [&](const char* key, float& out) {
            if (!r.contains(key)) return;
            if (!r.at(key).is_number() || r.at(key).get<float>() <= 0)
                throw ContentError(file, p + "." + key, "expected a duration in seconds above 0");
            out = r.at(key).get<float>();
        };
        seconds("exitTime", model.exitTime);
        seconds("entrySpeed", model.entrySpeed);
    }
    return m;
}
