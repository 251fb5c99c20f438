/*
 * Paints a sample play screen from constants; only the screen width and the booster icons come
 * from elsewhere. Draw lays everything out in design units, turns them into pixels through one
 * scale and hands them to the batch, with Panel putting a shadow under the larger plates. Plates
 * are issued before the text and icons that overlap them, and that order has to stay.
 */
#include "Game/Scenes/ShowcaseOverlay.h"

#include <string>
#include <vector>

#include "Engine/Platform/Screen.h"
#include "Game/Scripts/UI/BoosterIcons.h"
#include "Game/Scripts/Visuals/BlockPalette.h"

namespace Commute {

namespace {
using Engine::Color;
using Engine::UI::Rect;

constexpr Color kPanel = Color::Hex(0xffffff);
constexpr Color kShadow = Color::Hex(0x1d3557, 0.18f);
constexpr Color kInk = Color::Hex(0x3b4266);

void Panel(Engine::ScreenBatch& b, Rect r, float radius, Color fill = kPanel) {
    b.RoundedRect({r.x, r.y + 5, r.width, r.height}, radius, kShadow);
    b.RoundedRect(r, radius, fill);
}
}  // namespace

void ShowcaseOverlay::Draw(Engine::ScreenBatch& b) {
    // Authored for a 540-pixel-wide portrait window.
    const float s = static_cast<float>(Engine::Screen::width()) / 540.0f;
    // Only the width sets the scale: at 1080 pixels s is 2, and R(20, 26, 172, 58) gives 40, 52,
    // 344, 116.
    auto R = [s](float x, float y, float w, float h) { return Rect{x * s, y * s, w * s, h * s}; };

    Panel(b, R(20, 26, 172, 58), 29 * s);
    b.Text("Level 12", R(20, 26, 172, 58), 30 * s, kInk, 0.5f, 0.5f);

    Panel(b, R(330, 26, 150, 58), 29 * s);
    b.RoundedRect(R(338, 33, 44, 44), 22 * s, Color::Hex(0xffc83d), Color::Hex(0xf0a020), 4 * s);
    b.Text("$", R(338, 33, 44, 44), 28 * s, Color::Hex(0xffffff), 0.5f, 0.5f);
    b.Text("1,250", R(382, 26, 94, 58), 28 * s, kInk, 0.5f, 0.5f);

    Panel(b, R(488, 26, 40, 58), 20 * s, Color::Hex(0x7ccf5a));
    b.Text("+", R(488, 26, 40, 58), 34 * s, Color::Hex(0xffffff), 0.5f, 0.5f);

    // Booster bar.
    Panel(b, R(24, 836, 492, 104), 34 * s, Color::Hex(0xffffff, 0.92f));
    const Color tints[4] = {Color::Hex(0x5db8ff), Color::Hex(0xff8fb1), Color::Hex(0xffc23d), Color::Hex(0x8a7dff)};
    // The game's own drawn icons, painted once.
    static const std::vector<Engine::TexturePtr> icons = [] {
        // Runs on the first Draw only. The loop below reads icons[0] to icons[3], so Names() has
        // to give at least four names.
        std::vector<Engine::TexturePtr> out;
        for (const std::string& name : BoosterIcons::Names()) out.push_back(BoosterIcons::Paint(name, 96).ToTexture());
        return out;
    }();
    for (int i = 0; i < 4; ++i) {
        // Slots start at 44, 164, 284 and 404; the last ends at 496, inside the bar's right edge
        // at 516.
        float x = 44 + i * 120.0f;
        b.RoundedRect(R(x, 848, 92, 80), 24 * s, tints[i]);
        b.RoundedRect(R(x, 848, 92, 40), 20 * s, Color::Hex(0xffffff, 0.18f));
        b.RoundedRect(R(x + 18, 854, 56, 56), 0, Color::Hex(0xffffff), Color::clear(), 0, icons[i]);
        b.RoundedRect(R(x + 66, 838, 34, 34), 17 * s, Color::Hex(0xff4d5e), Color::Hex(0xffffff), 3 * s);
        // Gives the sample counts 3, 2, 1, 3.
        b.Text(std::to_string(3 - i % 3), R(x + 66, 838, 34, 34), 22 * s, Color::Hex(0xffffff), 0.5f, 0.5f);
    }
}

}  // namespace Commute
