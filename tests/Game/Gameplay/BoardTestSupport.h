#pragma once
// A hand-made board for the path search and cell tests: a grid node whose
// children are cells at (column, 0, -row), vehicles placed straight onto
// cells (no physics), a board controller and a tray node to aim at.
// Characters: '.' plain, 'E' exit, '#' obstacle, 'V' plain cell with a
// vehicle, 'X' exit cell with a vehicle, ' ' no cell.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/Set_Cell_Neighbors.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace TestSupport {

struct HandBoard {
    Engine::GameObject* level = nullptr;
    Engine::GameObject* grid = nullptr;
    Player* player = nullptr;
    BaseTray* tray = nullptr;
    std::map<std::pair<int, int>, GridCell*> cells;
    std::vector<GamePiece*> pieces;
    std::shared_ptr<Engine::Material> paint = std::make_shared<Engine::Material>(Engine::Material::kLit, "paint");

    // The tray sits at `trayAt` (world), the level root at the origin.
    explicit HandBoard(const std::vector<std::string>& rows, Engine::Vector3 trayAt = {0, 0, 5}) {
        Engine::GameObject* p = Engine::GameObject::Create("Player");
        player = p->AddComponent<Player>();
        Engine::GameObject* t = Engine::GameObject::Create("Tray");
        t->transform().SetPosition(trayAt);
        tray = t->AddComponent<BaseTray>();
        player->baseTray = tray;

        level = Engine::GameObject::Create("Level");
        grid = Engine::GameObject::Create("Grid", &level->transform());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                char ch = rows[r][c];
                if (ch == ' ') continue;
                GridCell* cell = AddCell(c, r);
                cell->_exitCell = ch == 'E' || ch == 'X';
                cell->_obstacle = ch == '#';
                if (ch == 'V' || ch == 'X') AddPiece(c, r);
            }
        }
    }

    GridCell* AddCell(int col, int row) {
        auto* g = Engine::GameObject::Create("Cell " + std::to_string(col) + "," + std::to_string(row), &grid->transform());
        g->transform().SetLocalPosition({static_cast<float>(col), 0, static_cast<float>(-row)});
        GridCell* cell = g->AddComponent<GridCell>();
        cells[{col, row}] = cell;
        return cell;
    }

    // A vehicle of one model with one painted renderer a side.
    GamePiece* AddPiece(int col, int row) {
        GridCell* cell = at(col, row);
        auto* g = Engine::GameObject::Create("Vehicle", &cell->transform());
        GamePiece* piece = g->AddComponent<GamePiece>();
        piece->vehicleType = VehicleType::CAR;
        piece->_vehicles.resize(kVehicleTypeCount);
        auto& model = piece->_vehicles[static_cast<int>(VehicleType::CAR)];
        for (auto* side : {&model._leftSide, &model._rightSide}) {
            auto* r = Engine::GameObject::Create("Side", &g->transform())->AddComponent<Engine::MeshRenderer>();
            r->SetSharedMaterial(paint);
            side->emplace_back(r);
        }
        cell->_placedPiece = piece;
        piece->_placedOn = cell;
        pieces.push_back(piece);
        return piece;
    }

    // Collects and wires the cells, then hands cells and vehicles to the controller.
    void Wire() {
        auto* wiring = level->AddComponent<Set_Cell_Neighbors>();
        wiring->_grid = grid;
        wiring->GetCells();
        wiring->FindNeighbors();
        player->_playingCells = wiring->_levelCells;
        player->_playingPieces.assign(pieces.begin(), pieces.end());
    }

    GridCell* at(int col, int row) const { return cells.at({col, row}); }
};

// A path as "col,row col,row ...", or "none".
inline std::string PathText(const std::optional<std::vector<GridCell*>>& path) {
    if (!path) return "none";
    std::string s;
    for (GridCell* c : *path) {
        Engine::Vector3 p = c->transform().localPosition();
        if (!s.empty()) s += ' ';
        s += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(-p.z));
    }
    return s;
}

}  // namespace TestSupport
