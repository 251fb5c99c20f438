// The game scene's data is read and checked whole before the scene is built:
// a bad look or place stops the game before it starts, with one message
// naming the file and the field.
#include "Game/Scenes/GameScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Resources.h"
#include "Game/Scripts/Levels/ContentError.h"
#include "tests/Game/Scenes/CommuteRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The shipped assets with a Game.json of the test's own beside them.
struct EditedAssets {
    EditedAssets() {
        const fs::path shipped = COMMUTE_DEFAULT_ASSETS;
        // Scenes has to be a real folder while its siblings are links: through a linked one, the
        // edited Game.json would be written over the shipped file.
        fs::create_directories(root / "Scenes");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Scenes") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_symlink(shipped / "Scenes" / "Screens.json", root / "Scenes" / "Screens.json");
        scene = json::parse(TestSupport::Slurp((shipped / "Scenes" / "Game.json").string()));
        // Resource lookups must go to this folder too; the destructor sets the root back for the
        // tests that follow.
        Engine::Resources::SetRoot(root);
    }
    ~EditedAssets() {
        Engine::Resources::SetRoot("assets");
        // Removes the links themselves and does not follow them, so the shipped assets stay.
        fs::remove_all(root);
    }
    void Prepare() const {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Prepare reads it. Prepare throws ContentError on bad data, and no scene
        // is built.
        std::ofstream(root / "Scenes" / "Game.json") << scene.dump();
        Commute::GameScene::Prepare(root);
    }
    // The process id keeps test processes running side by side apart. Within one process the path
    // is the same for each object, so only one may exist at a time.
    const fs::path root = fs::temp_directory_path() / ("commute-game-scene-" + std::to_string(::getpid()));
    json scene;
};

TEST(GameSceneTest, ABadLookOrPlaceStopsTheGameNamingTheFileAndTheField) {
    struct Case {
        json::json_pointer field;
        json value;  // null: the field is left out
        // The start of the message after the file name; more text may follow it.
        const char* message;
    };
    // Each value breaks one rule, often just past the limit: a roadFOV of 180 where 179 is the
    // highest. Array steps change form between the columns, so /light/euler/1 is reported as
    // $.light.euler[1].
    const Case cases[] = {
        {json::json_pointer("/light/color"), "warm", "$.light.color: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {json::json_pointer("/light/intensity"), 5, "$.light.intensity: expected a number from 0 to 4"},
        {json::json_pointer("/light/shadowStrength"), -0.1, "$.light.shadowStrength: expected a number from 0 to 1"},
        {json::json_pointer("/light/euler/1"), 400, "$.light.euler[1]: expected a number from -360 to 360"},
        {json::json_pointer("/world/sky"), nullptr, "$.world.sky: expected a value, the field is missing"},
        {json::json_pointer("/world/groundSize"), 0, "$.world.groundSize: expected a number from 1 to 1000"},
        {json::json_pointer("/camera/roadFOV"), 180, "$.camera.roadFOV: expected a whole number from 1 to 179"},
        {json::json_pointer("/camera/zoomInTime"), -1, "$.camera.zoomInTime: expected a number from 0 to 10"},
        {json::json_pointer("/road/upperZ"), 1.5, "$.road.upperZ: expected a z above road.z"},
        {json::json_pointer("/bend/xScale"), 11, "$.bend.xScale: expected a number from 0 to 10"},
        {json::json_pointer("/coinsAddByLvl"), -1, "$.coinsAddByLvl: expected a whole number from 0 to 1000000"},
        {json::json_pointer("/levelRoad/roadColor"), "#fff", "$.levelRoad.roadColor: expected a colour"},
        // The developers' capture tools are checked in every mode, not only when they are built.
        {json::json_pointer("/capture/viewpoints/0/euler/0"), 720,
         "$.capture.viewpoints[0].euler[0]: expected a number from -360 to 360"},
        {json::json_pointer("/capture/hotkeys/0/action"), "Explode", "$.capture.hotkeys[0].action: expected EzCheats.Win"},
    };
    for (const Case& c : cases) {
        // Made afresh for each case, so that one fault is present at a time and the message can
        // only be about that field.
        EditedAssets assets;
        // Erasing the key makes the field truly missing; assigning null would leave it present.
        // For /world/sky, the key sky is erased from the object at /world.
        if (c.value.is_null())
            assets.scene[c.field.parent_pointer()].erase(c.field.back());
        else
            assets.scene[c.field] = c.value;
        try {
            assets.Prepare();
            ADD_FAILURE() << c.field.to_string() << " was taken";
        } catch (const ContentError& e) {
            const std::string m = e.what();
            const std::string file = (assets.root / "Scenes" / "Game.json").string();
            // Searching backwards from position 0 can match only at the start, so the message must
            // open with the file and the field.
            EXPECT_EQ(m.rfind(file + ": " + c.message, 0), 0u) << m;
        }
    }
}

// Every palette recolours the materials the scene data lists, in its order.
TEST(GameSceneTest, APaletteThatDoesNotRecolourTheListedMaterialsStopsTheGame) {
    EditedAssets assets;
    // The scene's list now disagrees with the palettes at entry 0. The error therefore names
    // $.materials[0], the palette's own field, and not paletteMaterials in the scene data.
    assets.scene["paletteMaterials"][0] = "Not A Palette Material";
    try {
        assets.Prepare();
        ADD_FAILURE() << "the palettes were taken";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.jsonPath(), "$.materials[0]");
        EXPECT_NE(std::string(e.what()).find("expected the material 'Not A Palette Material'"), std::string::npos)
            << e.what();
    }
}

}  // namespace
