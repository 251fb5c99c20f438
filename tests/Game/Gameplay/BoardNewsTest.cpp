// The board on its own, with no level, no screens and no managers: it still
// judges itself and tells what happens, once for each thing that happens, so
// whoever listens counts a goal, a move or a bond marker once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "tests/Game/Gameplay/BoardEventTrace.h"
#include "tests/Game/Gameplay/BoardTestSupport.h"

namespace {

using TestSupport::BoardEventTrace;
using TestSupport::HandBoard;

struct BoardNewsTest : ::testing::Test, TestSupport::SceneFixture {};

TEST_F(BoardNewsTest, ABoardAtRestIsJudgedWithoutALevel) {
    // Walled in, and a tray without bases: nothing can ever change.
    HandBoard b({"E", "#", "V"});
    b.Wire();
    BoardEventTrace trace;
    b.player->BoardChanged();
    Step(3);
    EXPECT_EQ(trace.Text(), "settled, stuck");
}

TEST_F(BoardNewsTest, ACellThatBreaksAgainIsNotReportedAgain) {
    HandBoard b({"E", "."});
    b.Wire();
    GridCell* cell = b.at(0, 1);
    cell->_breaking = true;
    BoardEventTrace trace;
    cell->BreakCell();
    cell->BreakCell();
    EXPECT_EQ(trace.Text(), "broken");
    EXPECT_TRUE(cell->_obstacle);
}

TEST_F(BoardNewsTest, TheLastStartingVehicleToDepartClearsTheBoardAfterItIsCounted) {
    HandBoard b({"XX"});
    b.Wire();
    GamePiece* first = b.at(0, 0)->_placedPiece.Get();
    GamePiece* second = b.at(1, 0)->_placedPiece.Get();
    for (int i = 0; i < 3; ++i)
        first->_containedPieces.emplace_back(Engine::GameObject::Create("Passenger")->AddComponent<LinePiece>());
    BoardEventTrace trace;
    b.player->RemoveFull(first);
    EXPECT_EQ(trace.Text(), "departed 3");
    b.player->RemoveFull(second);
    EXPECT_EQ(trace.Text(), "departed 3, departed 0, cleared");
}

TEST_F(BoardNewsTest, APairAsksOnceForItsMarkerAndCarriesTheOneItIsGiven) {
    HandBoard b({"XX"});
    b.Wire();
    GamePiece* left = b.at(0, 0)->_placedPiece.Get();
    GamePiece* right = b.at(1, 0)->_placedPiece.Get();
    // Level files may name the link on one side only.
    left->_linkedPiece = right;
    BoardEventTrace trace;
    int asked = 0;
    Engine::GameObject* marker = Engine::GameObject::Create("Bond");
    BoardEvents::PairLinked.Subscribe(
        [&](GamePiece& first, GamePiece& second) {
            ++asked;
            EXPECT_EQ(&second, first._linkedPiece.Get());
            first.AttachBond(marker);
        },
        &asked);
    Step();
    BoardEvents::PairLinked.UnsubscribeOwner(&asked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(trace.Text(), "linked");
    EXPECT_EQ(right->_linkedPiece.Get(), left) << "the link is made both ways";
    GamePiece* carrier = left->_bond ? left : right;
    EXPECT_EQ(carrier->_bond.Get(), marker);
    EXPECT_EQ(marker->transform().parent(), &carrier->transform());
    // Turned to face its partner along the pair (+x from the left one).
    const Engine::Vector3 forward = marker->transform().rotation() * Engine::Vector3{0, 0, 1};
    EXPECT_NEAR(std::abs(forward.x), 1.0f, 1e-4f);
}

}  // namespace
