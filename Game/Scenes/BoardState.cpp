/*
 * Describes the running game as JSON for the state dump, in four sections: board, tray, queues and
 * level. Each section looks up the current player or level when it is called and gives null when
 * there is none. Vehicles are identified by number, and the board's cells and the tray refer to
 * them by it. Those numbers come from one shared walk over the playing cells, which keeps the
 * sections consistent with each other.
 */
#include "Game/Scenes/BoardState.h"

#include <map>

#include "Engine/Scene/GameObject.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"

using nlohmann::json;

namespace Commute {

namespace {
json At(const GridCell* cell) {
    if (!cell) return nullptr;
    LevelFile::At a = LevelBuilder::CellCoordinates(*cell);
    return json::array({a.x, a.y});
}

// Cell by cell, each cell's vehicles in child order: a vehicle's node stays
// with the cell it left, so the order holds for the whole level.
template <class Visit>
void EachVehicle(const Player& player, Visit visit) {
    // Looks at direct children of each playing cell; cells that are gone and children without a
    // GamePiece are passed over.
    for (const auto& cref : player._playingCells) {
        const GridCell* cell = cref.Get();
        if (!cell) continue;
        for (const auto& child : cell->gameObject().children())
            if (const GamePiece* p = child->GetComponent<GamePiece>()) visit(*cell, *p);
    }
}

// A vehicle's number is its position in the "vehicles" array of Describe, because both come from
// the same walk. Changing the order or the filter for one of them alone would make the references
// point at the wrong vehicle.
std::map<const GamePiece*, int> VehicleIndex(const Player& player) {
    std::map<const GamePiece*, int> index;
    EachVehicle(player, [&](const GridCell&, const GamePiece& p) {
        // Taken before the insertion, so the first vehicle gets 0.
        const int next = static_cast<int>(index.size());
        index[&p] = next;
    });
    return index;
}

// Gives null both for no vehicle and for one that the walk did not reach.
json IndexOf(const std::map<const GamePiece*, int>& index, const GamePiece* p) {
    auto it = p ? index.find(p) : index.end();
    return it == index.end() ? json(nullptr) : json(it->second);
}
}  // namespace

json BoardState::Describe() {
    Player* player = Player::Instance.Get();
    if (!player) return nullptr;
    json vehicles = json::array();
    EachVehicle(*player, [&](const GridCell& cell, const GamePiece& p) {
        bool waiting = false;
        // A vehicle listed in its cell's tunnel is not on the board yet: its "cell" is null and
        // the extra "tunnel" key names the cell it waits in. Other vehicles lack that key.
        for (const auto& t : cell._tunnelPieces) waiting = waiting || t.Get() == &p;
        json v = {
            {"cell", waiting ? json(nullptr) : At(p._placedOn.Get())},
            {"type", VehicleTypeName(p.vehicleType)},
            {"color", BlockColorName(p.thisColor)},
            {"second", p._twoColors ? json(BlockColorName(p.secondColor)) : json(nullptr)},
            {"hidden", p._hidden},
            {"removed", p.removed},
            {"onBase", p.onBase},
            {"capacity", p._capacity},
            {"contains", p._contains()},
            {"seated", p.PiecesInside()},
            {"outline", p.OutlineShown()},
            {"link", p._linkedPiece ? At(p._linkedPiece->_placedOn.Get()) : json(nullptr)},
        };
        if (waiting) v["tunnel"] = At(&cell);
        vehicles.push_back(std::move(v));
    });
    const auto index = VehicleIndex(*player);
    json cells = json::array();
    for (const auto& cref : player->_playingCells) {
        const GridCell* cell = cref.Get();
        if (!cell) continue;
        cells.push_back({{"at", At(cell)},
                         {"exit", cell->_exitCell},
                         {"obstacle", cell->_obstacle},
                         {"vehicle", IndexOf(index, cell->_placedPiece.Get())}});
    }
    return {{"vehicles", std::move(vehicles)}, {"cells", std::move(cells)}};
}

json BoardState::DescribeTray() {
    Player* player = Player::Instance.Get();
    BaseTray* tray = player ? player->baseTray.Get() : nullptr;
    if (!tray) return nullptr;
    // Built afresh, since this section runs separately from the board's; the numbers agree as long
    // as no vehicle was added or removed in between.
    const auto index = VehicleIndex(*player);
    json bases = json::array();
    for (const auto& slot : tray->baseContents) {
        const TrayCell* base = slot.baseTransform.Get();
        // A slot whose base is missing is reported as locked.
        bases.push_back({{"locked", base ? base->_locked : true},
                         {"vehicle", IndexOf(index, slot.contentTransform.Get())}});
    }
    return bases;
}

json BoardState::DescribeQueues() {
    Player* player = Player::Instance.Get();
    if (!player) return nullptr;
    json queues = json::array();
    for (const auto& lref : player->_playingLines) {
        json colours = json::array();
        if (const PieceLine* line = lref.Get())
            for (const auto& p : line->_linedPieces)
                if (p) colours.push_back(BlockColorName(p->thisColor));
        // Pushed even when the line is gone, as an empty array, so entry i still stands for
        // playing line i.
        queues.push_back(std::move(colours));
    }
    return queues;
}

json BoardState::DescribeLevel() {
    const Level* level = Level::Instance.Get();
    if (!level) return nullptr;
    // A level can run without a moves tracker; "movesLeft" is then null, which differs from 0
    // moves left.
    const MovesTracker* moves = MovesTracker::Instance.Get();
    return {{"name", level->gameObject().name()},
            {"type", LevelTypeName(level->GetLevelType())},
            {"ended", level->_levelEnded},
            {"completeWithVictory", level->CompleteWithVictory()},
            {"movesLeft", moves ? json(moves->MovesLeft()) : json(nullptr)}};
}

// The callbacks capture nothing and look the game up when the dump is built, so this may run
// before a player or level exists.
void BoardState::Register() {
    StateDump::Register("board", [] { return Describe(); });
    StateDump::Register("tray", [] { return DescribeTray(); });
    StateDump::Register("queues", [] { return DescribeQueues(); });
    StateDump::Register("level", [] { return DescribeLevel(); });
}

}  // namespace Commute
