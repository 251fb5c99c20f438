/*
 * Holds the vehicle table to two promises: the shipped Vehicles.json loads with usable numbers for
 * every type, and a malformed table raises a ContentError naming the source, the JSON path and
 * what was expected.
 */
#include <gtest/gtest.h>

#include "Game/Scripts/Levels/VehicleModels.h"

namespace {

TEST(VehicleModelsTest, TheShippedTableHasEveryModel) {
    VehicleModels m = VehicleModels::Load(std::string(COMMUTE_DEFAULT_ASSETS) + "/Vehicles.json");
    EXPECT_EQ(m.Of(VehicleType::CAR).capacity, 3);
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        const auto& model = m.Of(static_cast<VehicleType>(i));
        EXPECT_GE(model.capacity, 1);
        EXPECT_GT(model.exitTime, 0);
        EXPECT_GT(model.entrySpeed, 0);
    }
}

TEST(VehicleModelsTest, BadTablesNameTheRecord) {
    // The braces are left off so that each row closes the object itself and puts its one fault
    // there. These four records give just a capacity, so the expected messages also show that
    // leaving out exitTime is no error.
    const std::string four = R"("PLANE": {"capacity": 6}, "CAR": {"capacity": 3}, "HELICOPTER": {"capacity": 4}, "BIKE": {"capacity": 2})";
    struct Row {
        std::string json;
        const char* message;
    } rows[] = {
        {"{" + four + "}", "v.json: $.BUS: expected the record of this model"},
        {"{" + four + R"(, "BUS": {"capacity": 0}})", "v.json: $.BUS.capacity: expected a whole number of seats, at least 1"},
        {"{" + four + R"(, "BUS": {"capacity": 8, "exitTime": -1}})",
         "v.json: $.BUS.exitTime: expected a duration in seconds above 0"},
        {"{" + four + R"(, "BUS": {"capacity": 8}, "TRAM": {}})",
         "v.json: $.TRAM: expected a vehicle model name (PLANE, CAR, HELICOPTER, BIKE, BUS)"},
    };
    for (const Row& r : rows) {
        try {
            VehicleModels::Parse(r.json, "v.json");
            ADD_FAILURE() << r.message;
        } catch (const ContentError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

}  // namespace
