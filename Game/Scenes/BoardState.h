#pragma once
// The "board" section of the state dump: every vehicle of the level with its
// cell, model, colours, cover, whether it has left and whether it is
// outlined, the tunnel vehicles with their tunnel; and every cell's state.
#include <nlohmann/json.hpp>

class Player;

namespace Commute {

class BoardState {
public:
    // Null without a board controller or a level.
    static nlohmann::json Describe();
    // Adds the section to the state dump.
    static void Register();
};

}  // namespace Commute
