#include "Game/Scenes/BoardState.h"

#include <map>

#include "Engine/Scene/GameObject.h"
#include "Game/App/StateDump.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Levels/LevelBuilder.h"

using nlohmann::json;

namespace Commute {

namespace {
json At(const GridCell* cell) {
    if (!cell) return nullptr;
    LevelFile::At a = LevelBuilder::CellCoordinates(*cell);
    return json::array({a.x, a.y});
}
}  // namespace

json BoardState::Describe() {
    Player* player = Player::Instance.Get();
    if (!player) return nullptr;
    json vehicles = json::array();
    json cells = json::array();
    std::map<const GamePiece*, int> index;
    // Cell by cell, each cell's vehicles in child order: a vehicle's node stays
    // with the cell it left, so the order holds for the whole level.
    for (const auto& cref : player->_playingCells) {
        const GridCell* cell = cref.Get();
        if (!cell) continue;
        for (const auto& child : cell->gameObject().children()) {
            const GamePiece* p = child->GetComponent<GamePiece>();
            if (!p) continue;
            bool waiting = false;
            for (const auto& t : cell->_tunnelPieces) waiting = waiting || t.Get() == p;
            json v = {
                {"cell", waiting ? json(nullptr) : At(p->_placedOn.Get())},
                {"type", GamePiece::TypeName(p->vehicleType)},
                {"color", GamePiece::ColorName(p->thisColor)},
                {"second", p->_twoColors ? json(GamePiece::ColorName(p->secondColor)) : json(nullptr)},
                {"hidden", p->_hidden},
                {"removed", p->removed},
                {"onBase", p->onBase},
                {"capacity", p->_capacity},
                {"contains", p->_contains()},
                {"seated", p->PiecesInside()},
                {"outline", p->OutlineShown()},
                {"link", p->_linkedPiece ? At(p->_linkedPiece->_placedOn.Get()) : json(nullptr)},
            };
            if (waiting) v["tunnel"] = At(cell);
            index[p] = static_cast<int>(vehicles.size());
            vehicles.push_back(std::move(v));
        }
    }
    for (const auto& cref : player->_playingCells) {
        const GridCell* cell = cref.Get();
        if (!cell) continue;
        const GamePiece* on = cell->_placedPiece.Get();
        auto it = on ? index.find(on) : index.end();
        cells.push_back({{"at", At(cell)},
                         {"exit", cell->_exitCell},
                         {"obstacle", cell->_obstacle},
                         {"vehicle", it == index.end() ? json(nullptr) : json(it->second)}});
    }
    return {{"vehicles", std::move(vehicles)}, {"cells", std::move(cells)}};
}

void BoardState::Register() { StateDump::Register("board", [] { return Describe(); }); }

}  // namespace Commute
