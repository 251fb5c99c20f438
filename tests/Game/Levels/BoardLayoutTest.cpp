// Where the game scene puts the tray and the queues around a board: a value
// out of its range is named with the range, so a designer's typo cannot put
// the tray out of sight or make a price wrap round.
#include "Game/Scripts/Levels/BoardLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoardLayoutTest, AValueOutOfItsRangeIsNamedWithTheRange) {
    struct Case {
        const char* tray;
        const char* queues;
        const char* message;
    };
    const char* tray = R"("bases": [{"unlockLevel": 0}])";
    const Case cases[] = {
        {R"("z": 1000, "bases": [{"unlockLevel": 0}])", "", "g.json: $.tray.z: expected a number from -100 to 100"},
        {R"("spacing": 0, "bases": [{"unlockLevel": 0}])", "", "g.json: $.tray.spacing: expected a number above 0, at most 10"},
        {R"("baseSize": 11, "bases": [{"unlockLevel": 0}])", "", "g.json: $.tray.baseSize: expected a number above 0, at most 10"},
        {R"("bases": [{"unlockLevel": 100000}])", "", "g.json: $.tray.bases[0].unlockLevel: expected a whole number from 0 to 99999"},
        {R"("bases": [{"unlockLevel": 0, "price": 4294967296}])", "",
         "g.json: $.tray.bases[0].price: expected a whole number from 0 to 999999999"},
        {tray, R"("walkTime": 61)", "g.json: $.queues.walkTime: expected a number above 0, at most 60"},
        {tray, R"("z": -101)", "g.json: $.queues.z: expected a number from -100 to 100"},
        {tray, R"("gap": "wide")", "g.json: $.queues.gap: expected a number above 0, at most 10"},
    };
    for (const Case& c : cases) {
        std::string text = std::string(R"({"tray": {)") + c.tray + "}";
        if (*c.queues) text += std::string(R"(, "queues": {)") + c.queues + "}";
        text += "}";
        try {
            BoardLayout::Parse(text, "g.json");
            ADD_FAILURE() << text << " was taken";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << text;
        }
    }
    // The ends of each range are taken.
    const BoardLayout edges = BoardLayout::Parse(
        R"({"tray": {"z": -100, "spacing": 10, "bases": [{"unlockLevel": 99999, "price": 999999999}]},
            "queues": {"z": 100, "walkTime": 60}})",
        "g.json");
    EXPECT_EQ(edges.tray.bases[0].price, 999999999);
    EXPECT_FLOAT_EQ(edges.queues.z, 100);
}

}  // namespace
