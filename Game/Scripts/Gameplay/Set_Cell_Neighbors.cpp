#include "Game/Scripts/Gameplay/Set_Cell_Neighbors.h"

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/GridCell.h"

void Set_Cell_Neighbors::OnEnable() {
    GetCells();
    FindNeighbors();
}

void Set_Cell_Neighbors::GetCells() {
    _levelCells.clear();
    Engine::GameObject* grid = _grid.Get();
    if (!grid) return;
    // An inactive child is not part of the level: it is neither a cell nor anyone's neighbour.
    for (const auto& child : grid->children())
        if (child->activeInHierarchy())
            if (GridCell* cell = child->GetComponent<GridCell>()) _levelCells.emplace_back(cell);
}

void Set_Cell_Neighbors::FindNeighbors() {
    for (const auto& cref : _levelCells) {
        GridCell* c = cref.Get();
        if (!c) continue;
        c->_cellNeighbors.clear();
        Engine::Transform& t = c->transform();
        Engine::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, 0, p.z});
        // Compared exactly: a cell nudged off the unit lattice has no neighbours,
        // and diagonal cells (1.41 apart) never are neighbours.
        for (const auto& dref : _levelCells) {
            GridCell* d = dref.Get();
            if (!d) continue;
            float dist = Engine::Vector3::Distance(t.localPosition(), d->transform().localPosition());
            if (dist == 1.0f && d->gameObject().activeInHierarchy()) c->_cellNeighbors.emplace_back(d);
        }
    }
}
