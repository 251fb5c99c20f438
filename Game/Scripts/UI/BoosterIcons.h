#pragma once
// The pictures on the booster buttons, painted in code at start-up and
// registered with the sprite library under their names: a magnet that pulls
// the passengers in, an undo arrow, two crossing arrows for the swap and an
// arrow landing on a parking pad for sending a vehicle straight to a base.
// Bold white shapes with a soft shadow, so they read on any button tint.
#include <string>
#include <string_view>
#include <vector>

#include "Game/Scripts/UI/IconPainter.h"

class BoosterIcons {
public:
    static constexpr const char* kPull = "Icons/Magnet";
    static constexpr const char* kUndo = "Icons/Undo";
    static constexpr const char* kSwap = "Icons/Swap";
    static constexpr const char* kSend = "Icons/SendToBase";

    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // The icon of that name painted `size` pixels square; a name not in
    // Names() paints nothing.
    static IconPainter Paint(std::string_view name, int size);
    // Paints every icon and hands it to the sprite library under its name.
    static void Register(int size = 128);
};
