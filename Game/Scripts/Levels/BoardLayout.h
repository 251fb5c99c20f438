#pragma once
// How the game scene lays out what surrounds a level's board, read from the
// "tray" and "queues" sections of the game scene's data
// (assets/Scenes/Game.json): the tray's bases with the level each unlocks at
// and its price, their size and spacing, and where the passenger queues
// stand, how far apart, and how fast passengers walk and move up.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Scripts/Levels/ContentError.h"

struct BoardLayout {
    struct Base {
        int unlockLevel = 0;
        int price = 0;
    };
    struct Tray {
        float z = 3.5f;  // world z of the row of bases
        float baseSize = 1.0f;
        float baseSpacing = 1.1f;
        // In tray order; unlock levels never fall, so open bases come first.
        std::vector<Base> bases;
    };
    struct Queues {
        float z = 6.3f;            // world z of the queues' front slots
        float spacing = 0.55f;     // between the slots of one queue
        float gap = 0.9f;          // between neighbouring queues
        float walkTime = 0.6f;     // seconds of a passenger's walk to a vehicle
        float advanceTime = 0.3f;  // seconds for a queue to move up one slot
    };

    Tray tray;
    Queues queues;

    // {..., "tray": {"z", "spacing", "baseSize", "bases": [{"unlockLevel", "price"}, ...]},
    //  "queues": {"z", "spacing", "gap", "walkTime", "advanceTime"}, ...}: other
    // sections of the scene data are left to their readers. Each field but
    // "bases" is optional (the defaults above). Ranges: both z from -100 to
    // 100; spacing, baseSize and gap above 0, at most 10; walkTime and
    // advanceTime seconds above 0, at most 60; unlockLevel a whole number from
    // 0 to 99999 (the largest saved level index), never below the base
    // before; price whole coins from 0 to 999999999 (the most the game keeps).
    static BoardLayout Load(const std::filesystem::path& sceneFile);
    static BoardLayout FromJson(const nlohmann::json& scene, const std::string& fileName);
    static BoardLayout Parse(std::string_view text, const std::string& fileName);
};
