// Cells that change during play: tunnel mouths letting vehicles out one by
// one, breaking cells turning into obstacles behind a vehicle, exit cells
// hiding a pair's bond, and the seating of vehicles at level start.
#include <gtest/gtest.h>

#include "Engine/Render/TextLabel.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

using TestSupport::PlayedLevel;

namespace {

TEST(GridCellTest, ATunnelLetsItsVehiclesOutOneByOneAndCountsDown) {
    PlayedLevel L("tunnel.json");
    GridCell* mouth = L.Cell(0, 1);
    auto count = [&] { return mouth->_tunnelAmount->text; };
    EXPECT_EQ(count(), "3");
    std::vector<GamePiece*> waiting;
    for (const auto& p : mouth->_tunnelPieces) waiting.push_back(p.Get());
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_FALSE(waiting[0]->gameObject().activeSelf());
    EXPECT_EQ(waiting[0]->transform().localScale(), Engine::Vector3::zero());

    const char* after[] = {"2", "1", ""};
    for (int i = 0; i < 3; ++i) {
        L.Tap(0, 1);
        EXPECT_EQ(mouth->_placedPiece.Get(), waiting[i]) << i;
        EXPECT_EQ(waiting[i]->_placedOn.Get(), mouth);
        EXPECT_EQ(count(), after[i]);
        L.Settle();
        // Out of the tunnel and full size after the half-second tweens.
        EXPECT_EQ(waiting[i]->transform().localPosition(), Engine::Vector3::zero());
        EXPECT_EQ(waiting[i]->transform().localScale(), Engine::Vector3::one());
    }
    L.Tap(0, 1);
    EXPECT_TRUE(waiting[2]->removed);
    // Nobody left inside: the mouth is a free cell now.
    EXPECT_FALSE(mouth->_placedPiece);
    EXPECT_EQ(count(), "");
}

TEST(GridCellTest, AVehicleTakenBackIntoTheTunnelShowsInTheCountAgain) {
    PlayedLevel L("tunnel.json");
    GridCell* mouth = L.Cell(0, 1);
    L.Tap(0, 1);
    GamePiece* out = mouth->_placedPiece.Get();
    ASSERT_EQ(mouth->_tunnelAmount->text, "2");
    L.Settle();
    mouth->RevertTunnelPiece();
    EXPECT_FALSE(mouth->_placedPiece);
    EXPECT_EQ(mouth->_tunnelPieces.front().Get(), out);
    EXPECT_EQ(mouth->_tunnelAmount->text, "3");
    L.Settle();
    EXPECT_EQ(out->transform().localPosition(), GridCell::kTunnelPosition);
    EXPECT_EQ(out->transform().localScale(), Engine::Vector3::zero());
    EXPECT_TRUE(out->gameObject().activeSelf());
}

TEST(GridCellTest, ABreakingCellBecomesAnObstacleOnlyOnceTheVehicleHasLeftIt) {
    PlayedLevel L("breaking.json");
    GridCell* cracked = L.Cell(0, 1);
    GamePiece* behind = L.Vehicle(0, 3);
    L.Tap(0, 2);
    EXPECT_FALSE(cracked->_obstacle);
    // The vehicle behind may follow through the cracked cell, for now.
    EXPECT_TRUE(behind->OutlineShown());
    L.Step(6);  // driving onto the cracked cell
    EXPECT_FALSE(cracked->_obstacle);
    L.Settle();
    EXPECT_TRUE(cracked->_obstacle);
    EXPECT_FALSE(cracked->_meshRenderer->enabled());
    EXPECT_TRUE(cracked->_breakingModel->activeSelf());
    EXPECT_FALSE(cracked->_obstacleModel->activeSelf());
    // The refresh ran as it broke.
    EXPECT_FALSE(behind->OutlineShown());
    L.Tap(0, 3);
    EXPECT_FALSE(behind->removed);
}

TEST(GridCellTest, OnlyTheBondOwnerHidesTheMarkerWhenLeavingOverAnExit) {
    PlayedLevel L("pairs.json");
    GamePiece* owner = L.Vehicle(0, 1);
    GamePiece* partner = L.Vehicle(1, 1);
    ASSERT_TRUE(owner->_bond);
    EXPECT_FALSE(partner->_bond);
    EXPECT_TRUE(owner->_bond->activeSelf());
    L.Tap(1, 1);
    L.Settle();
    EXPECT_FALSE(owner->_bond->activeSelf());
}

TEST(GridCellTest, ALeavingVehicleRevealsTheCoveredNeighboursThatHaveAWayOut) {
    PlayedLevel L("reveal.json");
    GamePiece* beside = L.Vehicle(1, 1);
    GamePiece* below = L.Vehicle(0, 2);
    L.Tap(0, 1);
    EXPECT_FALSE(beside->_hidden);
    // Its only way out is the cell being left, which still counts as taken.
    EXPECT_TRUE(below->_hidden);
    EXPECT_TRUE(below->OutlineShown());
}

TEST(GridCellTest, SeatingAtLevelStartOutlinesOnlyTheVehiclesOnExits) {
    PlayedLevel L("sends.json");
    for (const auto& c : L.parts.player->_playingCells) {
        if (!c->_placedPiece) continue;
        EXPECT_EQ(c->_placedPiece->_placedOn.Get(), c.Get());
        EXPECT_EQ(c->_placedPiece->transform().parent(), &c->transform());
        EXPECT_EQ(c->_placedPiece->OutlineShown(), c->_exitCell);
    }
    EXPECT_TRUE(L.Vehicle(2, 0)->OutlineShown());
    EXPECT_EQ(L.parts.player->_playingPieces.size(), 6u);
}

TEST(GridCellTest, ClearingACellDestroysItsVehicle) {
    PlayedLevel L("sends.json");
    GridCell* c = L.Cell(0, 1);
    Engine::Ref<GamePiece> v = c->_placedPiece;
    c->ClearCell();
    EXPECT_FALSE(c->_placedPiece);
    L.Step();
    EXPECT_FALSE(v);
    L.Cell(2, 1)->ClearCell();  // an empty cell stays as it is
    EXPECT_FALSE(L.Cell(2, 1)->_placedPiece);
}

}  // namespace
