#pragma once
// The board's sections of the state dump:
//   "board": every vehicle of the level with its cell, model, colours, cover,
//     whether it has left, parked, its seats given and taken, and whether it
//     is outlined, the tunnel vehicles with their tunnel; and every cell;
//   "tray": each base, locked or not, with the index in board.vehicles of
//     the vehicle holding it (null when free);
//   "queues": each queue's colours, front first;
//   "level": the level in play, its name, kind and outcome.
#include <nlohmann/json.hpp>

class Player;

namespace Commute {

class BoardState {
public:
    // Each null without a board controller (or a level).
    static nlohmann::json Describe();
    static nlohmann::json DescribeTray();
    static nlohmann::json DescribeQueues();
    static nlohmann::json DescribeLevel();
    // Adds the sections to the state dump.
    static void Register();
};

}  // namespace Commute
