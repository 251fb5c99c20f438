#pragma once
// The "hud" section of the state dump: what the play screen's counters show
// right now (the title and its kind, the moves counter's number, colour band
// and warning, each goal row, the trophy strip's point) and which of them
// the player can see.
#include <nlohmann/json.hpp>

namespace Commute {

class HudState {
public:
    // Null without an active scene.
    static nlohmann::json Describe();
    static void Register();
};

}  // namespace Commute
