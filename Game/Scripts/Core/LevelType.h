#pragma once
// What kind of level a level is; it decides the title, the tutorial and how
// the level is reported.
#include <cstdint>
#include <optional>
#include <string_view>

enum class LevelType : int32_t { None = 0, Tutorial = 1, Common = 2, Bonus = 3, Boss = 4 };

inline constexpr std::string_view kLevelTypeNames[] = {"None", "Tutorial", "Common", "Bonus", "Boss"};

inline std::string_view LevelTypeName(LevelType t) {
    int i = static_cast<int>(t);
    return i >= 0 && i < 5 ? kLevelTypeNames[i] : std::string_view{};
}

inline std::optional<LevelType> ParseLevelType(std::string_view name) {
    for (int i = 0; i < 5; ++i)
        if (kLevelTypeNames[i] == name) return static_cast<LevelType>(i);
    return std::nullopt;
}
