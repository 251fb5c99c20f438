#pragma once
// The shipped catalogue as the content checks read it: every level file in
// play order with the saved index it is played at (tutorials first, then the
// regular levels), and the game data the checks judge it with.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace Content {

namespace fs = std::filesystem;

inline const fs::path kAssets = COMMUTE_DEFAULT_ASSETS;
inline const fs::path kCatalogue = kAssets / "Levels" / "catalogue.json";

struct Entry {
    std::string file;  // as the catalogue names it, "Level_012.json"
    int index = 0;     // saved level index, tutorials counted
    bool tutorial = false;
    int number = 0;    // 1-based among the regular levels (0 for a tutorial)
    // Set instead of the above when the catalogue itself cannot be read.
    std::string error;

    fs::path Path() const { return kCatalogue.parent_path() / file; }
    std::string Stem() const { return fs::path(file).stem().string(); }
};

// Only the names matter here: the levels are read by the checks themselves,
// so that one broken file fails its own check and names itself.
inline std::vector<Entry> Entries() {
    std::ifstream in(kCatalogue, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<Entry> out;
    for (const char* key : {"tutorials", "levels"}) {
        if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
            Entry broken;
            broken.error = kCatalogue.string() + ": $." + key + ": expected a list of level files";
            return {broken};
        }
        for (const auto& name : doc[key]) {
            Entry e;
            e.file = name.is_string() ? name.get<std::string>() : name.dump();
            e.index = static_cast<int>(out.size());
            e.tutorial = std::string(key) == "tutorials";
            out.push_back(e);
        }
    }
    int number = 0;
    for (Entry& e : out)
        if (!e.tutorial) e.number = ++number;
    return out;
}

inline std::vector<Entry> RegularEntries() {
    std::vector<Entry> out;
    for (const Entry& e : Entries())
        if (!e.tutorial && e.error.empty()) out.push_back(e);
    return out;
}

// What the test listing shows for a level: its file, the same on every run.
inline void PrintTo(const Entry& e, std::ostream* os) { *os << (e.error.empty() ? e.file : e.error); }

// "Level_012.json (regular level 10, saved index 12)": how every message names a level.
inline std::string Name(const Entry& e) {
    return e.file + (e.tutorial ? " (tutorial" : " (regular level " + std::to_string(e.number)) + ", saved index " +
           std::to_string(e.index) + ")";
}

// The game data a level is judged with: the vehicle models and the tray.
struct GameData {
    VehicleModels models = VehicleModels::Load(kAssets / "Vehicles.json");
    BoardLayout layout = BoardLayout::Load(kAssets / "Scenes" / "Game.json");

    int UsableBases(int index) const {
        std::vector<int> unlock;
        for (const auto& b : layout.tray.bases) unlock.push_back(b.unlockLevel);
        return BoardRules::UsableBases(unlock, index);
    }
};

// Positions a shipped level may have: every one is explored whole for its
// figures, so a level stays small enough that the whole catalogue is judged
// in seconds (about half a second a level at most).
constexpr size_t kMaxStates = 600000;

}  // namespace Content
