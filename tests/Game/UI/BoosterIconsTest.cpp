// The booster buttons' drawn icons: each one paints a bold picture of its
// own, leaves the border clear (the screen stretches the picture and repeats
// its edge pixels), and is found by name once registered.
#include "Game/Scripts/UI/BoosterIcons.h"

#include <gtest/gtest.h>

#include "Engine/Render/SpriteLibrary.h"

namespace {

// The icons are square, so one picture has 64 * 64 = 4096 pixels; the limits in the tests below
// are fractions of that.
constexpr int kSize = 64;

TEST(BoosterIconsTest, EachIconPaintsABoldPictureWithAClearBorder) {
    for (const std::string& name : BoosterIcons::Names()) {
        SCOPED_TRACE(name);
        const IconPainter p = BoosterIcons::Paint(name, kSize);
        // Solid counts nearly opaque pixels, so soft edges don't help an icon to pass. Border
        // allows an alpha of up to 0.01 before a pixel on the outermost ring counts as painted.
        int solid = 0, border = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float a = p.At(x, y).a;
                if (a > 0.95f) ++solid;
                if ((x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) && a > 0.01f) ++border;
            }
        // Bold: a fifth of the square or more is solid.
        EXPECT_GT(solid, kSize * kSize / 5);
        EXPECT_EQ(border, 0);
    }
}

// Compares shapes only: a pixel differs when it is covered in one icon and not in the other, so
// two icons that differ just in colour would fail. More than 4096 / 8 = 512 pixels must differ for
// each pair.
TEST(BoosterIconsTest, NoTwoIconsLookAlike) {
    const auto& names = BoosterIcons::Names();
    ASSERT_EQ(names.size(), 4u);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            const IconPainter a = BoosterIcons::Paint(names[i], kSize), b = BoosterIcons::Paint(names[j], kSize);
            int differ = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    if ((a.At(x, y).a > 0.5f) != (b.At(x, y).a > 0.5f)) ++differ;
            EXPECT_GT(differ, kSize * kSize / 8) << names[i] << " and " << names[j];
        }
}

TEST(BoosterIconsTest, RegisteredIconsAreFoundByNameAndOtherNamesAreNotIcons) {
    // The library is shared by the whole process, so it is emptied first; otherwise a picture from
    // another test could be found here.
    Engine::SpriteLibrary::Clear();
    BoosterIcons::Register(kSize);
    for (const std::string& name : BoosterIcons::Names()) {
        EXPECT_TRUE(BoosterIcons::Has(name));
        const Engine::TexturePtr t = Engine::SpriteLibrary::Get(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->width(), kSize);
    }
    EXPECT_FALSE(BoosterIcons::Has("\u21e1"));
    EXPECT_FALSE(BoosterIcons::Has("Icons/Rocket"));
    // Painting an unknown name gives an empty picture, not an error, so callers that need to
    // refuse a name have to ask Has.
    const IconPainter none = BoosterIcons::Paint("Icons/Rocket", 8);
    EXPECT_EQ(none.At(4, 4).a, 0.0f);
    Engine::SpriteLibrary::Clear();
}

TEST(BoosterIconsTest, ASecondRegistrationHandsOverTheKeptPicturesAndAnotherSizePaintsAfresh) {
    Engine::SpriteLibrary::Clear();
    BoosterIcons::Register(kSize);
    const Engine::TexturePtr first = Engine::SpriteLibrary::Get(BoosterIcons::kUndo);
    ASSERT_NE(first, nullptr);
    Engine::SpriteLibrary::Clear();
    BoosterIcons::Register(kSize);
    // Compares the pointers, not the pixels: after the library was emptied, the very same texture
    // must come back.
    EXPECT_EQ(Engine::SpriteLibrary::Get(BoosterIcons::kUndo), first);
    // The library isn't cleared this time, so the 32 pixel picture has to take the place of the 64
    // pixel one under the same name.
    BoosterIcons::Register(kSize / 2);
    const Engine::TexturePtr smaller = Engine::SpriteLibrary::Get(BoosterIcons::kUndo);
    ASSERT_NE(smaller, nullptr);
    EXPECT_EQ(smaller->width(), kSize / 2);
    Engine::SpriteLibrary::Clear();
}

}  // namespace
