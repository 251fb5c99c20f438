#pragma once
// The tap cursors' picture: a white pointing hand with a dark outline, its
// fingertip at (0.42, 0.13) of the picture (y down), painted in code and
// registered with the sprite library.
#include <string_view>

#include "Game/Scripts/UI/IconPainter.h"

class CheatHandIcon {
public:
    static constexpr const char* kName = "Icons/CheatHand";
    // Where the fingertip is, as a widget pivot (y up).
    static constexpr float kTipX = 0.42f, kTipY = 0.87f;

    static IconPainter Paint(std::string_view name, int size);
    static void Register(int size = 128);
};
