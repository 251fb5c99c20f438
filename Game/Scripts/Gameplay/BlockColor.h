#pragma once
// The colour of vehicles and passengers, and the names level files, the state
// dump and the tools spell it with. Cheap on purpose: most of the game needs
// only the colour, not the vehicle that carries it.
#include <cstdint>
#include <optional>
#include <string_view>

// Indexes every per-colour material list.
enum class BlockColor : int32_t {
    WHITE = 0,
    YELLOW = 1,
    YELLOW_ORANGE = 2,
    ORANGE = 3,
    ORANGE_RED = 4,
    RED = 5,
    PINK = 6,
    PURPLE_LIGHT = 7,
    PURPLE_DARK = 8,
    BLUE_DARK = 9,
    BLUE_LIGHT = 10,
    GREEN_DARK = 11,
    GREEN_LIGHT = 12,
    BLACK = 13,
};
inline constexpr int kBlockColorCount = 14;

inline constexpr std::string_view kBlockColorNames[kBlockColorCount] = {
    "WHITE",        "YELLOW",      "YELLOW_ORANGE", "ORANGE",     "ORANGE_RED", "RED",         "PINK",
    "PURPLE_LIGHT", "PURPLE_DARK", "BLUE_DARK",     "BLUE_LIGHT", "GREEN_DARK", "GREEN_LIGHT", "BLACK"};

// Empty for a value outside the fourteen.
inline constexpr std::string_view BlockColorName(BlockColor c) {
    int i = static_cast<int>(c);
    return i >= 0 && i < kBlockColorCount ? kBlockColorNames[i] : std::string_view{};
}

inline constexpr std::optional<BlockColor> ParseBlockColor(std::string_view name) {
    for (int i = 0; i < kBlockColorCount; ++i)
        if (kBlockColorNames[i] == name) return static_cast<BlockColor>(i);
    return std::nullopt;
}
