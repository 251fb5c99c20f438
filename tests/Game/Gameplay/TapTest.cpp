// Taps through the real pointer path: the camera ray picks the vehicle, the
// search and the tray decide, and the vehicle leaves or answers with its
// no-path shake.
#include <gtest/gtest.h>

#include "tests/Game/Gameplay/PlayedLevelSupport.h"

using TestSupport::PlayedLevel;

namespace {

TEST(TapTest, SendsVehiclesWithAWayOutAndLeavesTheBlockedOnes) {
    PlayedLevel L("sends.json");
    GamePiece* red = L.Vehicle(0, 1);
    GamePiece* blue = L.Vehicle(1, 2);
    GamePiece* yellow = L.Vehicle(0, 3);
    GamePiece* green = L.Vehicle(1, 3);

    L.Tap(0, 3);  // boxed in by the obstacle and the bus
    EXPECT_FALSE(yellow->removed);
    EXPECT_EQ(L.State(yellow), "GamePieceNoPath");
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 0);

    L.Tap(0, 1);
    EXPECT_TRUE(red->removed);
    EXPECT_EQ(L.State(red), "GamePieceTapped");
    EXPECT_FALSE(L.Cell(0, 1)->_placedPiece);
    EXPECT_EQ(L.parts.tray->baseContents[0].contentTransform.Get(), red);
    EXPECT_EQ(L.parts.player->thisGamePiece.Get(), red);

    L.Settle();
    L.Tap(1, 2);
    EXPECT_TRUE(blue->removed);
    // The covered bus behind it now has a way out, through the cell just
    // left: the refresh outlines it, but only a neighbour's leaving that finds
    // it a way out while the neighbour still stands there reveals it.
    EXPECT_TRUE(green->_hidden);
    EXPECT_TRUE(green->OutlineShown());
    EXPECT_FALSE(yellow->OutlineShown());
    EXPECT_EQ(L.parts.tray->baseContents[1].contentTransform.Get(), blue);

    L.Settle();
    EXPECT_TRUE(red->onBase);
    EXPECT_NEAR((red->transform().position() - L.parts.tray->_allBases[0]->transform().position()).Magnitude(), 0,
                1e-3f);
}

TEST(TapTest, PressOnOneVehicleAndReleaseOnAnotherMovesNothing) {
    PlayedLevel L("sends.json");
    L.Press(0, 1);
    EXPECT_EQ(L.parts.player->tempObject.Get(), L.Vehicle(0, 1));
    L.Release(1, 2);
    EXPECT_FALSE(L.parts.player->tempObject);
    EXPECT_FALSE(L.Vehicle(0, 1)->removed);
    EXPECT_FALSE(L.Vehicle(1, 2)->removed);
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 0);
}

TEST(TapTest, BlockedTapsAndLockedInputIgnoreTheBoard) {
    PlayedLevel L("sends.json");
    L.parts.player->_blockTaps = true;
    L.Tap(0, 1);
    EXPECT_FALSE(L.Vehicle(0, 1)->removed);
    L.parts.player->_blockTaps = false;
    L.parts.player->LockInputs();
    L.Tap(0, 1);
    EXPECT_FALSE(L.Vehicle(0, 1)->removed);
    L.parts.player->UnLockInputs();
    L.Tap(0, 1);
    EXPECT_TRUE(L.Vehicle(0, 1)->removed);
}

TEST(TapTest, AFullTrayShakesOnPressAndSendsNothing) {
    PlayedLevel L("full_tray.json");
    // Four open bases, all promised while the vehicles are still on their way.
    for (int col = 0; col < 4; ++col) L.Tap(col, 0);
    L.Press(4, 0);
    EXPECT_FALSE(L.parts.player->canPress);
    EXPECT_EQ(L.State(L.Vehicle(4, 0)), "GamePieceNoPath");
    L.Release(4, 0);
    EXPECT_FALSE(L.Vehicle(4, 0)->removed);
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 4);
}

TEST(TapTest, LinkedPairsLeaveRightHandFirstOnlyWithClearColumnsAndTwoBases) {
    PlayedLevel L("pairs.json");
    GamePiece* leftA = L.Vehicle(0, 1);
    GamePiece* rightA = L.Vehicle(1, 1);
    GamePiece* leftB = L.Vehicle(3, 3);
    GamePiece* rightB = L.Vehicle(4, 3);
    auto& slots = L.parts.tray->baseContents;

    // The bus stands in the left partner's column, two rows ahead.
    L.Tap(4, 3);
    EXPECT_FALSE(leftB->removed);
    EXPECT_FALSE(rightB->removed);
    EXPECT_EQ(L.State(leftB), "GamePieceNoPath");
    EXPECT_EQ(L.State(rightB), "GamePieceNoPath");

    // Tapping the left one still sends the right-hand partner first.
    L.Tap(0, 1);
    EXPECT_TRUE(leftA->removed);
    EXPECT_TRUE(rightA->removed);
    EXPECT_EQ(slots[0].contentTransform.Get(), rightA);
    EXPECT_EQ(slots[1].contentTransform.Get(), leftA);
    EXPECT_EQ(L.parts.player->thisGamePiece.Get(), leftA);
}

struct PairCase {
    const char* fixture;
    const char* what;
    // Vehicles on the exit row right of the pair, sent first to use up bases.
    int fillers;
};

class StuckPairTest : public ::testing::TestWithParam<PairCase> {};

// Neither vehicle moves and no base is taken: with one free base, and (the
// check of both ways out before any base is given) when the columns are clear
// but obstacles wall both vehicles in. A green car could still leave in both,
// so neither board is lost yet.
TEST_P(StuckPairTest, ShakesBothAndHoldsNoBase) {
    PlayedLevel L(GetParam().fixture);
    for (int i = 0; i < GetParam().fillers; ++i) L.Tap(2 + i, 0);
    L.Settle();
    ASSERT_EQ(L.parts.tray->OccupiedTrayCells(), GetParam().fillers) << GetParam().what;
    GamePiece* left = L.Vehicle(0, L.file.rowCount - 1);
    GamePiece* right = L.Vehicle(1, L.file.rowCount - 1);
    L.Tap(1, L.file.rowCount - 1);
    EXPECT_FALSE(left->removed) << GetParam().what;
    EXPECT_FALSE(right->removed) << GetParam().what;
    EXPECT_EQ(L.State(left), "GamePieceNoPath") << GetParam().what;
    EXPECT_EQ(L.State(right), "GamePieceNoPath") << GetParam().what;
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), GetParam().fillers) << GetParam().what;
    EXPECT_EQ(L.parts.player->baseTray->GamePiecesList.size(), static_cast<size_t>(GetParam().fillers))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckPairTest,
                         ::testing::Values(PairCase{"pair_one_base.json", "one free base", 3},
                                           PairCase{"pair_walled.json", "clear columns, no way out", 0}));

}  // namespace

namespace {

TEST(IdleTest, TheIdleFlagRisesFiveSecondsAfterTheLastSendOnlyWhileTapsArePossible) {
    {
        PlayedLevel L("sends.json");
        Player* p = L.parts.player;
        L.Tap(0, 1);
        EXPECT_FALSE(p->_isIdle);
        L.Step(290);  // 4.83 s after the send
        EXPECT_FALSE(p->_isIdle);
        L.Step(12);
        EXPECT_TRUE(p->_isIdle);
        // A send starts the count again.
        L.Tap(1, 2);
        EXPECT_FALSE(p->_isIdle);
        EXPECT_LT(p->_idleCounter, 0.05f);
    }
    {
        // A full tray stops the count.
        PlayedLevel L("full_tray.json");
        for (int col = 0; col < 4; ++col) L.Tap(col, 0);
        L.Step(400);
        EXPECT_FALSE(L.parts.player->_isIdle);
        EXPECT_LT(L.parts.player->_idleCounter, 0.1f);
    }
}

}  // namespace
