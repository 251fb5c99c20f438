// Teach before testing: the first level in play order that uses a mechanic
// shows it with its tutorial guide (a stage pointing at a cell that holds it,
// or at the moves counter or the goals panel), and the level at which each
// booster unlocks points at that booster. Worked out from the level files
// and the booster bar's data, so a new level that uses a mechanic early
// fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/SolverBoard.h"
#include "tests/Content/CatalogueContent.h"

namespace {

using At = LevelFile::At;
using Content::Entry;
using Content::Name;

struct Played {
    Entry entry;
    LevelFile level;
};

std::vector<Played> PlayOrder() {
    std::vector<Played> out;
    for (const Entry& e : Content::Entries()) {
        if (!e.error.empty()) throw std::runtime_error(e.error);
        out.push_back({e, LevelFile::Load(e.Path())});
    }
    return out;
}

// The cells of the vehicles standing on the board, and of the tunnel mouths
// whose waiting vehicles, that `has` holds for.
std::vector<At> CellsWith(const LevelFile& l, const std::function<bool(const LevelFile::VehicleLook&)>& has) {
    std::vector<At> cells;
    for (const auto& v : l.vehicles)
        if (has(v)) cells.push_back(v.at);
    for (const auto& t : l.tunnels)
        for (const auto& v : t.vehicles)
            if (has(v)) {
                cells.push_back(t.at);
                break;
            }
    return cells;
}

// Vehicles with no way out on the starting board (covered and linked ones aside).
std::vector<At> BlockedAtStart(const Played& p, const Content::GameData& data) {
    const SolverBoard board(p.level, data.models, data.layout.tray, data.UsableBases(p.entry.index));
    std::vector<int> taps;
    board.Taps(board.Start().data(), taps);
    std::vector<At> blocked;
    for (const auto& v : p.level.vehicles) {
        if (v.hidden || v.link) continue;
        bool free = false;
        for (int cell : taps) free = free || board.CellAt(cell) == v.at;
        if (!free) blocked.push_back(v.at);
    }
    return blocked;
}

std::string List(const std::vector<At>& cells) {
    std::string s;
    for (const At& c : cells) s += (s.empty() ? "" : ", ") + std::to_string(c.x) + " " + std::to_string(c.y);
    return s;
}

TEST(TeachingOrder, EveryMechanicIsFirstUsedByALevelWhoseGuideShowsIt) {
    const std::vector<Played> levels = PlayOrder();
    const Content::GameData data;
    struct Mechanic {
        const char* what;
        // The cells that show it on a level that uses it (none: not used).
        std::function<std::vector<At>(const Played&)> cells;
        // For a mechanic of the screen rather than the board: the elements a stage may point at.
        std::function<bool(const std::string&)> element = nullptr;
        const char* elementName = nullptr;
        std::function<bool(const LevelFile&)> uses = nullptr;
    } mechanics[] = {
        {"blocked vehicles", [&](const Played& p) { return BlockedAtStart(p, data); }},
        {"two-colour vehicles", [](const Played& p) { return CellsWith(p.level, [](const auto& v) { return v.second.has_value(); }); }},
        {"covered vehicles", [](const Played& p) { return CellsWith(p.level, [](const auto& v) { return v.hidden; }); }},
        {"tunnels",
         [](const Played& p) {
             std::vector<At> cells;
             for (const auto& t : p.level.tunnels)
                 if (!t.vehicles.empty()) cells.push_back(t.at);
             return cells;
         }},
        {"breaking cells",
         [](const Played& p) {
             std::vector<At> cells;
             for (const auto& c : p.level.cells)
                 if (c.breaking) cells.push_back(c.at);
             return cells;
         }},
        {"linked pairs",
         [](const Played& p) {
             std::vector<At> cells;
             for (const auto& v : p.level.vehicles)
                 if (v.link) cells.push_back(v.at);
             return cells;
         }},
        // A budget of 0 never runs out, so it teaches nothing.
        {"a moves budget", nullptr, [](const std::string& e) { return e == "MovesCounter"; }, "MovesCounter",
         [](const LevelFile& l) { return l.moves >= 1; }},
        // The panel, or one of its rows (Goal1, Goal2, ...).
        {"goals", nullptr,
         [](const std::string& e) {
             return e == "Goals" || (e.size() > 4 && e.rfind("Goal", 0) == 0 &&
                                     e.find_first_not_of("0123456789", 4) == std::string::npos);
         },
         "Goals", [](const LevelFile& l) { return !l.goals.empty(); }},
    };
    for (const Mechanic& m : mechanics) {
        for (const Played& p : levels) {
            const std::vector<At> cells = m.cells ? m.cells(p) : std::vector<At>{};
            if (m.cells ? cells.empty() : !m.uses(p.level)) continue;
            bool shown = false;
            for (const auto& stage : p.level.tutorial) {
                if (m.element)
                    shown = shown || (stage.target == LevelFile::TutorialStage::Target::Element && m.element(stage.element));
                else
                    for (const At& c : cells)
                        shown = shown || (stage.target == LevelFile::TutorialStage::Target::Cell && stage.cell == c);
            }
            if (m.element)
                EXPECT_TRUE(shown) << Name(p.entry) << ": the first level with " << m.what
                                   << ", but no stage of its tutorial guide points at the " << m.elementName << " element";
            else
                EXPECT_TRUE(shown) << Name(p.entry) << ": the first level with " << m.what << " (at " << List(cells)
                                   << "), but no stage of its tutorial guide points at one of them";
            break;
        }
    }
}

// Every {"type": "Booster_K", "unlockLevelIndex": N} of the screens' data.
void FindBoosters(const nlohmann::json& j, std::vector<std::pair<int, int>>& out) {
    if (j.is_object()) {
        if (j.contains("type") && j["type"].is_string() && j.contains("unlockLevelIndex")) {
            const std::string type = j["type"];
            if (type.rfind("Booster_", 0) == 0) out.emplace_back(std::stoi(type.substr(8)), j["unlockLevelIndex"].get<int>());
        }
        for (const auto& [key, value] : j.items()) FindBoosters(value, out);
    } else if (j.is_array()) {
        for (const auto& v : j) FindBoosters(v, out);
    }
}

TEST(TeachingOrder, TheLevelWhereABoosterUnlocksPointsAtIt) {
    const std::vector<Played> levels = PlayOrder();
    std::ifstream in(Content::kAssets / "Scenes" / "Screens.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::pair<int, int>> boosters;
    FindBoosters(nlohmann::json::parse(text.str()), boosters);
    ASSERT_EQ(boosters.size(), 4u) << "assets/Scenes/Screens.json: expected the four boosters of the booster bar";
    for (const auto& [booster, index] : boosters) {
        ASSERT_LT(index, static_cast<int>(levels.size()))
            << "booster " << booster << " unlocks at saved index " << index << ", beyond the catalogue";
        const Played& p = levels[index];
        bool shown = false;
        for (const auto& stage : p.level.tutorial)
            shown = shown || (stage.target == LevelFile::TutorialStage::Target::Booster && stage.booster == booster);
        EXPECT_TRUE(shown) << Name(p.entry) << ": booster " << booster
                           << " unlocks here (assets/Scenes/Screens.json), but no stage of its tutorial guide points at it";
    }
}

}  // namespace
