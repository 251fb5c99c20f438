// The catalogue's choice of template for a saved index and the palette it
// applies, and the shipped catalogue and palettes.
#include "Game/Scripts/Core/LevelsContainer.h"

#include <gtest/gtest.h>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Game/Scripts/Levels/LevelCatalogue.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"
#include "Game/Scripts/Palettes/PaletteSetter.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

// A palette with a single material, "Cell", whose colour is given as text such as "#112233".
std::shared_ptr<const PaletteHolder> Palette(const std::string& name, const std::string& color) {
    const nlohmann::json doc = nlohmann::json::parse(R"({"materials": [{"name": "Cell", "color": ")" + color + R"("}]})");
    return PaletteHolder::FromJson(Engine::JsonReader(doc, name + ".json"), name);
}

// A container with numbered templates, T0, T1 and so on for tutorials and L0, L1 and so on for
// regular levels. They carry a name and a null pointer, which is enough because the tests look
// them up but never instantiate them.
struct Catalogue : TestSupport::SceneFixture {
    Catalogue(int tutorials, int regular) {
        cell = std::make_shared<Engine::Material>(Engine::Material::kLit, "Cell");
        setter = scene.CreateGameObject("Palette Setter")->AddComponent<PaletteSetter>();
        // The setter and the fixture share this material, so its colour shows which palette was
        // applied last.
        setter->_setMats = {cell};
        levels = scene.CreateGameObject("Levels")->AddComponent<LevelsContainer>();
        levels->_paletteSetter = setter;
        for (int i = 0; i < tutorials; ++i) levels->_listTutors.push_back({"T" + std::to_string(i), nullptr});
        for (int i = 0; i < regular; ++i) levels->_listLevels.push_back({"L" + std::to_string(i), nullptr});
    }
    // Not a pure query: the lookup also applies the palette for the index, and several tests call
    // it for that effect alone.
    std::string At(int index) {
        const Engine::Prefab* p = levels->GetLevelTemplate(index);
        return p ? p->name : "none";
    }
    std::shared_ptr<Engine::Material> cell;
    PaletteSetter* setter = nullptr;
    LevelsContainer* levels = nullptr;
};

TEST(LevelsContainerTest, TutorialsComeOnceThenTheRegularLevelsLoop) {
    Catalogue c(2, 3);
    std::vector<std::string> seen;
    // Past the two tutorials the index wraps over the three regular levels: index 5 gives (5 - 2)
    // % 3 = 0, so L0 again.
    for (int i = 0; i < 8; ++i) seen.push_back(c.At(i));
    EXPECT_EQ(seen, (std::vector<std::string>{"T0", "T1", "L0", "L1", "L2", "L0", "L1", "L2"}));
    Catalogue onlyTutorials(2, 0);
    EXPECT_EQ(onlyTutorials.At(1), "T1");
    // With no regular levels there is nothing to loop over, and the lookup returns null.
    EXPECT_EQ(onlyTutorials.At(2), "none");
}

TEST(LevelsContainerTest, EachStretchTakesItsPaletteAndIndicesPastTheRegularCountKeepTheLastOne) {
    Catalogue c(0, 25);
    const auto spring = Palette("Spring", "#112233");
    const auto autumn = Palette("Autumn", "#445566");
    // Each entry is the index where a stretch begins and its palette. Spring covers 0 to 9 and
    // Autumn 10 to 24, the last index below the regular count of 25.
    c.levels->_paletteGroups = {{0, spring}, {10, autumn}};
    // The order of the steps matters, as all run on the same container. Index 25 keeps Autumn from
    // the step before it, while 40 keeps Spring because index 3 has just applied it.
    struct Step {
        int index;
        uint32_t color;
    } steps[] = {{9, 0x112233}, {10, 0x445566}, {24, 0x445566},
                 // 25 and above match no stretch: whatever was applied stays.
                 {25, 0x445566}, {3, 0x112233}, {40, 0x112233}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        c.At(s.index);
        EXPECT_EQ(c.cell->color, Engine::Color::Hex(s.color));
    }
}

TEST(LevelsContainerTest, WithNoGroupsEveryLookupAppliesTheDefaultPaletteAgain) {
    Catalogue c(1, 2);
    c.levels->_defaultPalette = Palette("Default", "#ABCDEF");
    for (int index : {0, 1, 7}) {
        // Painted black each time, so the default has to be applied again on every lookup and
        // cannot merely be left over from the last one.
        c.cell->color = Engine::Color::black();
        c.At(index);
        EXPECT_EQ(c.cell->color, Engine::Color::Hex(0xABCDEF)) << index;
    }
}

TEST(LevelsContainerTest, AtStartUpTheColoursAreThoseOfPlayingOnUpToTheSavedIndex) {
    // Unlike a single lookup, the start-up call must also settle an index that matches no stretch.
    // Index 90 ends with Autumn, the last palette met on the way there.
    struct Case {
        int index;
        uint32_t color;
    } cases[] = {
        {0, 0xABCDEF},   // before the first stretch: the default
        {4, 0x112233},   // inside the first stretch
        {12, 0x445566},  // inside the last
        {24, 0x445566},  // the last regular level
        {90, 0x445566},  // a looped pass keeps the last palette applied on the way
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        // A new container for each case, so no colour comes from the case before.
        Catalogue c(2, 25);
        c.levels->_defaultPalette = Palette("Default", "#ABCDEF");
        c.levels->_paletteGroups = {{3, Palette("Spring", "#112233")}, {10, Palette("Autumn", "#445566")}};
        // Black belongs to none of the palettes, so index 0 passes only if the default really is
        // applied.
        c.cell->color = Engine::Color::black();
        c.levels->SetStartPalette(k.index);
        EXPECT_EQ(c.cell->color, Engine::Color::Hex(k.color));
    }
}

TEST(LevelsContainerTest, APaletteShorterThanTheSharedListCopiesWhatItHasThenFails) {
    Catalogue c(0, 1);
    auto second = std::make_shared<Engine::Material>(Engine::Material::kLit, "Obstacle");
    // The shared list now has two materials while the palette has one, and colours are copied by
    // position.
    c.setter->_setMats.push_back(second);
    const auto shortPalette = Palette("Short", "#010203");
    EXPECT_THROW(c.setter->SetColors(shortPalette.get()), std::out_of_range);
    // There is no rollback: the first material keeps its new colour although the call threw, and
    // the second still has its white from construction.
    EXPECT_EQ(c.cell->color, Engine::Color::Hex(0x010203));
    EXPECT_EQ(second->color, Engine::Color::white());
}

TEST(LevelsContainerTest, TheShippedCatalogueReadsWithItsTutorialsLevelsAndPalettes) {
    Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
    const LevelCatalogue c = LevelCatalogue::Load(std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Levels/catalogue.json");
    // Restored before the checks, because a failing ASSERT returns from the test at once and would
    // leave the root changed for later tests.
    Engine::Resources::SetRoot("assets");
    EXPECT_EQ(c.tutorials.size(), 3u);
    // A lower bound, so adding levels to the catalogue does not break the test, whereas the number
    // of tutorials is fixed.
    EXPECT_GE(c.levels.size(), 8u);
    for (const auto& t : c.tutorials) EXPECT_EQ(t->type, LevelType::Tutorial) << t->name;
    ASSERT_NE(c.defaultPalette, nullptr);
    ASSERT_GE(c.paletteGroups.size(), 2u);
    // Every palette recolours the same shared materials, in the same order.
    for (const auto& g : c.paletteGroups) {
        // Colours are copied by position, so a shorter or reordered palette would throw or
        // recolour the wrong material. The size is asserted first, which keeps the indexing below
        // within both lists.
        ASSERT_EQ(g.palette->PaletteMats().size(), c.defaultPalette->PaletteMats().size()) << g.palette->name();
        for (size_t i = 0; i < g.palette->PaletteMats().size(); ++i)
            EXPECT_EQ(g.palette->PaletteMats()[i]->name, c.defaultPalette->PaletteMats()[i]->name);
    }
}

TEST(LevelsContainerTest, ABrokenCatalogueNamesTheFileAndTheField) {
    const std::string dir = std::string(COMMUTE_FIXTURES_DIR) + "/catalogues/";
    // The end of the file's path followed by the place in the document, counted from zero:
    // $.levels[1] is the second level.
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"missing_level.json", "catalogues/missing_level.json: $.levels[1]"},
        {"bad_palette.json", "catalogues/bad_palette.json: $.paletteGroups[0].palette"},
        {"unknown_field.json", "catalogues/unknown_field.json: $.level"},
    };
    Engine::Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
    for (const Case& c : cases) {
        try {
            LevelCatalogue::Load(dir + c.file);
            // Reached only if Load() returns normally. An exception of another type is not caught
            // below and fails the test through gtest.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const ContentError& e) {
            // A search rather than a comparison, since the message may hold more text around this
            // part, such as the directory in front.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    Engine::Resources::SetRoot("assets");
}

}  // namespace
