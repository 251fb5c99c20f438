// Neighbour wiring decides which moves exist at all: exactly the active cells
// one unit apart, listed in the grid's child order.
#include <gtest/gtest.h>

#include "tests/Game/Gameplay/BoardTestSupport.h"

namespace {

class CellWiringTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    // Cells at the given local positions, wired.
    std::vector<GridCell*> Wire(const std::vector<Engine::Vector3>& at, int inactive = -1) {
        grid = Engine::GameObject::Create("Grid");
        std::vector<GridCell*> cells;
        for (size_t i = 0; i < at.size(); ++i) {
            auto* g = Engine::GameObject::Create("Cell", &grid->transform());
            g->transform().SetLocalPosition(at[i]);
            cells.push_back(g->AddComponent<GridCell>());
            if (static_cast<int>(i) == inactive) g->SetActive(false);
        }
        wiring = Engine::GameObject::Create("Level")->AddComponent<Set_Cell_Neighbors>();
        wiring->_grid = grid;
        wiring->GetCells();
        wiring->FindNeighbors();
        return cells;
    }
    static std::vector<GridCell*> Neighbours(const GridCell* c) {
        std::vector<GridCell*> out;
        for (const auto& n : c->_cellNeighbors) out.push_back(n.Get());
        return out;
    }
    Engine::GameObject* grid = nullptr;
    Set_Cell_Neighbors* wiring = nullptr;
};

TEST_F(CellWiringTest, NeighboursAreTheCellsOneUnitAwayInChildOrder) {
    // Child order: right, centre, below, left, above; the centre lists them as
    // the children come, not in a fixed direction order.
    auto c = Wire({{1, 0, 0}, {0, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(Neighbours(c[1]), (std::vector<GridCell*>{c[0], c[2], c[3], c[4]}));
    EXPECT_EQ(Neighbours(c[0]), std::vector<GridCell*>{c[1]});
}

TEST_F(CellWiringTest, DiagonalAndOffLatticeCellsAreNoNeighbours) {
    auto c = Wire({{0, 0, 0}, {1, 0, 1}, {3.5f, 0, 0}, {4.5f, 0, 0}, {2, 0, 0.001f}});
    EXPECT_TRUE(Neighbours(c[0]).empty());
    EXPECT_TRUE(Neighbours(c[1]).empty());
    // Two off-lattice cells exactly one apart are neighbours of each other, of nothing else.
    EXPECT_EQ(Neighbours(c[2]), std::vector<GridCell*>{c[3]});
    EXPECT_TRUE(Neighbours(c[4]).empty());
}

TEST_F(CellWiringTest, AnInactiveChildIsNeitherCollectedNorANeighbour) {
    auto c = Wire({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, /*inactive=*/1);
    EXPECT_EQ(wiring->_levelCells.size(), 2u);
    EXPECT_EQ(wiring->_levelCells[0].Get(), c[0]);
    EXPECT_EQ(wiring->_levelCells[1].Get(), c[2]);
    EXPECT_TRUE(Neighbours(c[0]).empty());
    EXPECT_TRUE(Neighbours(c[1]).empty());
}

TEST_F(CellWiringTest, CellsAreFlattenedOneByOneAsTheyAreWired) {
    // The raised cell is flattened only when its own turn comes, so the cell
    // wired before it still saw it raised.
    auto c = Wire({{0, 0, 0}, {1, 0.5f, 0}});
    EXPECT_EQ(c[1]->transform().localPosition(), (Engine::Vector3{1, 0, 0}));
    EXPECT_TRUE(Neighbours(c[0]).empty());
    EXPECT_EQ(Neighbours(c[1]), std::vector<GridCell*>{c[0]});
}

TEST_F(CellWiringTest, EnablingTheLevelWiresItsGrid) {
    grid = Engine::GameObject::Create("Grid");
    auto* a = Engine::GameObject::Create("A", &grid->transform())->AddComponent<GridCell>();
    auto* b = Engine::GameObject::Create("B", &grid->transform());
    b->transform().SetLocalPosition({0, 0, -1});
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    level->SetActive(false);
    auto* w = level->AddComponent<Set_Cell_Neighbors>();
    w->_grid = grid;
    b->AddComponent<GridCell>();
    level->SetActive(true);
    EXPECT_EQ(w->_levelCells.size(), 2u);
    EXPECT_EQ(a->_cellNeighbors.size(), 1u);
}

}  // namespace
