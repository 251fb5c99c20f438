// Reading the booster bar's screen data: each booster names one of the drawn
// icons; anything else stops the game with the file and the field.
#include "Game/Scenes/ScreenElements.h"

#include <gtest/gtest.h>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"
#include "Game/Scripts/UI/BoosterIcons.h"

namespace {

// Builds a booster bar document in which only the second entry's icon varies, so a bad name there
// must be reported as boosters[1].icon, counting from zero. The other three icons are always ones
// the reader accepts.
nlohmann::json Bar(const std::string& secondIcon) {
    nlohmann::json list = nlohmann::json::array();
    const std::string icons[] = {"Icons/Magnet", secondIcon, "Icons/Swap", "Icons/SendToBase"};
    for (int i = 0; i < 4; ++i)
        list.push_back({{"type", "Booster_" + std::to_string(i + 1)},
                        {"unlockLevelIndex", i * 2},
                        {"startAmount", 1},
                        {"price", 30},
                        {"icon", icons[i]},
                        {"tint", "#5db8ff"}});
    return {{"boosters", list}};
}

TEST(ScreenElementsTest, EachBoosterCarriesOneOfTheDrawnIcons) {
    const nlohmann::json doc = Bar("Icons/Undo");
    const auto content = Commute::ScreenElements::ReadBoosterBar(Engine::JsonReader(doc, "Screens.json"));
    ASSERT_EQ(content.boosters.size(), 4u);
    // The comparison goes by position, so the order of the icons in Bar has to stay the same as
    // the order of BoosterIcons::Names().
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(content.boosters[i].icon, BoosterIcons::Names()[i]);
}

TEST(ScreenElementsTest, AnIconThatIsNotDrawnNamesTheFileAndTheField) {
    // A bare arrow character, a well-formed path that no icon has, and an empty name are all
    // refused in the same way.
    for (const char* icon : {"\u21b6", "Icons/Rocket", ""}) {
        SCOPED_TRACE(icon);
        const nlohmann::json doc = Bar(icon);
        try {
            Commute::ScreenElements::ReadBoosterBar(Engine::JsonReader(doc, "Screens.json"));
            ADD_FAILURE() << "read";
        } catch (const Engine::ResourceError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Screens.json"), std::string::npos) << what;
            EXPECT_NE(what.find("boosters[1].icon"), std::string::npos) << what;
            // Bar has replaced Icons/Undo with the bad name, so this text can't be an echo of the
            // document. It has to come from the reader telling which names it accepts.
            EXPECT_NE(what.find("Icons/Undo"), std::string::npos) << what;
        }
    }
}

}  // namespace
