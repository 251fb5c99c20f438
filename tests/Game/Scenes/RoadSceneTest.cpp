// The level road's scene data: the shipped values read back, and a broken
// field named in one message.
#include "Game/Scenes/RoadScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Resources.h"
#include "tests/Game/Scenes/CommuteRun.h"

namespace {

// Parses the file afresh on each call, so a test can damage its copy without touching the next
// one.
nlohmann::json Shipped() {
    return nlohmann::json::parse(TestSupport::Slurp(std::string(COMMUTE_DEFAULT_ASSETS) + "/Scenes/Game.json"))
        .at("levelRoad");
}

TEST(RoadSceneTest, TheShippedRoadReads) {
    const Commute::RoadScene::Settings s = Commute::RoadScene::Read(Engine::JsonReader(Shipped(), "Game.json", "$.levelRoad"));
    EXPECT_GT(s.verticalDistance, 0);
    // Stricter than the reader, which by its own message accepts an offset of 0.
    EXPECT_GE(s.nodesStartOffset, 1);
    EXPECT_EQ(s.followerType, SplineFollowerType::Object);
    // Reached nodes must read apart from the ones ahead.
    for (const auto* c : {&s.common, &s.bonus, &s.boss}) EXPECT_NE(c->body, c->reachedBody);
}

// Each case replaces one field of an otherwise shipped road, so the error can only come from that
// field.
TEST(RoadSceneTest, ABrokenFieldIsNamedWithWhatWasExpected) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    // Most values sit just past a limit, such as 101 against 100 or 1001 against 1000. "#12345g"
    // has the right length but ends in a letter that is no hex digit. Where the message is only a
    // path, the wording after it is left open.
    const Case cases[] = {
        {"verticalDistance", 0, "$.levelRoad.verticalDistance: expected a spacing above 0"},
        {"followerType", "Marker", "$.levelRoad.followerType: expected \"Object\" or \"Path\""},
        {"roadColor", "pink", "$.levelRoad.roadColor: expected a colour \"#rrggbb\""},
        {"roadColor", "#12345g", "$.levelRoad.roadColor: expected a colour \"#rrggbb\""},
        {"origin", nlohmann::json::array({1, 2}), "$.levelRoad.origin"},
        {"nodesEndOffset", -1, "$.levelRoad.nodesEndOffset: expected 0 or more points"},
        {"verticalDistance", 101, "$.levelRoad.verticalDistance: expected a spacing above 0, at most 100"},
        {"origin", nlohmann::json::array({0, 0, 20000}), "$.levelRoad.origin[2]: expected a number from -10000 to 10000"},
        {"nodesStartOffset", 1001, "$.levelRoad.nodesStartOffset: expected a whole number from 0 to 1000"},
        {"drawDistance", -1, "$.levelRoad.drawDistance: expected a number from 0 to 10000"},
    };
    for (const Case& c : cases) {
        nlohmann::json road = Shipped();
        road[c.field] = c.value;
        try {
            Commute::RoadScene::Read(Engine::JsonReader(road, "Game.json", "$.levelRoad"));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.field << " was taken";
        } catch (const Engine::ResourceError& e) {
            const std::string m = e.what();
            // The file name must open the message, while the field's own text may stand anywhere
            // in it.
            EXPECT_EQ(m.rfind("Game.json: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << m;
        }
    }
    // A missing key, not a bad value: here just the error type is checked.
    nlohmann::json road = Shipped();
    road["nodes"].erase("Boss");
    EXPECT_THROW(Commute::RoadScene::Read(Engine::JsonReader(road, "Game.json", "$.levelRoad")), Engine::ResourceError);
}

}  // namespace
