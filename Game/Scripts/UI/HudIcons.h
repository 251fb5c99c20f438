#pragma once
// The pictures of the play screen's counters, painted in code and registered
// with the sprite library under their names: the three goal kinds (a
// passenger delivered, a vehicle sent off, a cracked tile broken), the
// infinity sign of unlimited moves, the tick of a finished goal and the
// trophy at the end of the trophy strip, and the crown and star that mark
// boss and bonus level titles. White
// shapes with a soft shadow; the image's colour tints them.
#include <string>
#include <string_view>
#include <vector>

#include "Game/Scripts/UI/IconPainter.h"

class HudIcons {
public:
    static constexpr const char* kGoalType1 = "Sprites/Goals/Type1";
    static constexpr const char* kGoalType2 = "Sprites/Goals/Type2";
    static constexpr const char* kGoalType3 = "Sprites/Goals/Type3";
    static constexpr const char* kInfinity = "Icons/Infinity";
    static constexpr const char* kTick = "Icons/Tick";
    static constexpr const char* kTrophy = "Icons/Trophy";
    static constexpr const char* kCrown = "Icons/Crown";
    static constexpr const char* kStar = "Icons/Star";

    static const std::vector<std::string>& Names();
    static IconPainter Paint(std::string_view name, int size);
    static void Register(int size = 128);
};
