#pragma once
// The "view" section of the state dump: the screen the game drew last and
// where each vehicle still standing on the board appears on it, so a run
// with a screenshot can be checked against what the camera saw.
#include <nlohmann/json.hpp>

namespace Commute {

class ViewState {
public:
    // Null without a main camera.
    static nlohmann::json Describe();
    // Adds the section to the state dump.
    static void Register();
};

}  // namespace Commute
