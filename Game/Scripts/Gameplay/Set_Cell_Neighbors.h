#pragma once
// On the level's root: collects the cells under the grid node and wires each
// one to the cells exactly one unit away. Runs when the level is enabled,
// before its first frame, so the search has neighbours from the start;
// the level on the same object plays on the cells collected here.
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class GridCell;

class Set_Cell_Neighbors : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _grid;
    // The collected cells in child order.
    std::vector<Engine::Ref<GridCell>> _levelCells;

    void GetCells();
    void FindNeighbors();

protected:
    void OnEnable() override;
};
