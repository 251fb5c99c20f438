/*
 * Reads colours through JsonReader from small documents built in memory, and checks both the
 * values taken and the exact error for each text or type refused.
 */
#include "Engine/Platform/JsonReader.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::JsonReader;
using nlohmann::json;

// Every data file (scene data, screens, palettes, the level road) writes its
// colours in the one form this reader takes.
TEST(JsonReaderTest, ReadsColoursInTheOneFormOfTheDataFiles) {
    struct Accepted {
        const char* text;
        Color color;
    };
    // Digits may be in either case. A fourth pair is the alpha, so 66 gives 102/255 = 0.4, and
    // without it the colour is opaque.
    const Accepted accepted[] = {
        {"#5db8ff", Color::Hex(0x5db8ff)},
        {"#2F78C8", Color::Hex(0x2f78c8)},
        {"#aBcDeF", Color::Hex(0xabcdef)},
        {"#FFFFFF66", Color::Hex(0xffffff, 0x66 / 255.0f)},
        {"#00000000", Color::clear()},
        {"#123456ff", Color::Hex(0x123456)},
    };
    for (const Accepted& a : accepted) {
        const json doc = {{"tint", a.text}};
        EXPECT_EQ(JsonReader(doc, "look.json")["tint"].Rgba(), a.color) << a.text;
    }

    // Wrong lengths, a missing or doubled #, a digit beyond f, stray spaces, and values that are
    // not strings at all.
    const json refused[] = {"pink", "", "#", "5db8ff", "#5db8f", "#5db8ff0", "#5db8ff000", "#12345g",
                            "#12345g00", " #5db8ff", "#5db8ff ", "##5db8f", 0x5db8ff, json::array({1, 1, 1}), nullptr};
    for (const json& r : refused) {
        // Nested one level deeper so that the error has to give the whole path, look.tint.
        const json doc = {{"look", {{"tint", r}}}};
        try {
            JsonReader(doc, "look.json")["look"]["tint"].Rgba();
            // Reached only when nothing was thrown.
            ADD_FAILURE() << r.dump() << " was taken";
        } catch (const Engine::ResourceError& e) {
            EXPECT_EQ(std::string(e.what()), "look.json: look.tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " +
                                                 r.dump());
        }
    }
}

}  // namespace
