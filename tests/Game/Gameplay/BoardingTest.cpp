// Parked vehicles and the queues on small fixture levels, played through the
// real taps and frames: who boards, when a vehicle leaves, when the level is
// lost or won, and the board's pull and undo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/TextLabel.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

using TestSupport::PlayedLevel;

namespace {

struct Board : PlayedLevel {
    using PlayedLevel::PlayedLevel;

    // Frames until `done` holds (false if it never does within `limit`).
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    PieceLine* Queue(size_t i) const { return parts.player->_playingLines.at(i).Get(); }
    std::vector<std::string> Colours(size_t queue) const {
        std::vector<std::string> out;
        for (const auto& p : Queue(queue)->_linedPieces) out.emplace_back(BlockColorName(p->thisColor));
        return out;
    }
    Level& level() const { return *Level::Instance; }
};

// ---------------------------------------------------------------- the loss check

TEST(LossTest, EveryBaseParkedWithNothingToBoardIsLostWhenTheLastArrives) {
    Board L("loss_parked.json");
    GamePiece* last = L.Vehicle(3, 0);
    for (int col = 0; col < 3; ++col) L.Tap(col, 0);
    L.Settle();
    ASSERT_EQ(L.parts.tray->FreeTrayCells(), 1);
    EXPECT_FALSE(L.level()._levelEnded);

    L.Tap(3, 0);
    L.Step(10);
    // Every usable base is taken, but one vehicle is still on its way.
    ASSERT_FALSE(last->onBase);
    ASSERT_EQ(L.parts.tray->FreeTrayCells(), 0);
    L.parts.player->CheckLines();
    EXPECT_FALSE(L.level()._levelEnded);

    ASSERT_TRUE(L.StepUntil([&] { return last->onBase; }));
    EXPECT_TRUE(L.level()._levelEnded);
    EXPECT_FALSE(L.level().CompleteWithVictory());
    // The fifth vehicle never left: with the tray full it cannot.
    EXPECT_FALSE(L.Vehicle(4, 1)->removed);
}

TEST(LossTest, AVehicleWithEverySeatGivenKeepsTheLevelOpenAndFreesItsBase) {
    Board L("loss_walking.json");
    GamePiece* bike = L.Vehicle(3, 0);
    for (int col = 0; col < 3; ++col) L.Tap(col, 0);
    L.Settle();
    L.Tap(3, 0);
    ASSERT_TRUE(L.StepUntil([&] { return bike->_contains() == 2; }));
    // Both green passengers are on their way; the fronts left (yellow,
    // white) match nothing parked.
    EXPECT_TRUE(bike->onBase);
    EXPECT_LT(bike->PiecesInside(), 2);
    EXPECT_EQ(L.Colours(0), (std::vector<std::string>{"YELLOW"}));
    L.parts.player->CheckLines();
    EXPECT_FALSE(L.level()._levelEnded);

    ASSERT_TRUE(L.StepUntil([&] { return bike->removed && !bike->onBase && bike->PiecesInside() == 2; }));
    EXPECT_FALSE(L.level()._levelEnded);
    EXPECT_EQ(L.parts.tray->FreeTrayCells(), 1);
    // The open base takes the vehicle that was stuck.
    L.Step();
    L.Tap(4, 1);
    EXPECT_TRUE(L.Vehicle(4, 1)->removed);
}

// ---------------------------------------------------------------- boarding

TEST(BoardingTest, ATwoColourVehicleTakesItsSecondColourAndLeavesWhenTheLastPassengerIsIn) {
    Board L("boarding.json");
    GamePiece* bike = L.Vehicle(0, 0);
    L.Tap(0, 0);
    ASSERT_TRUE(L.StepUntil([&] { return bike->_contains() == 2; }));
    // The blue front passenger boards the red bike with its blue side, and the
    // red one behind follows.
    EXPECT_EQ(bike->_containedPieces[0]->thisColor, BlockColor::BLUE_DARK);
    EXPECT_EQ(bike->_containedPieces[1]->thisColor, BlockColor::RED);

    // Seated is not yet in: the vehicle waits for a passenger to finish
    // stepping in with every seat taken.
    ASSERT_TRUE(L.StepUntil([&] { return bike->PiecesInside() == 2; }));
    EXPECT_TRUE(bike->onBase);
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 1);
    const Engine::Vector3 base = bike->transform().position();
    ASSERT_TRUE(L.StepUntil([&] { return !bike->onBase; }, 30));
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 0);
    EXPECT_TRUE(L.parts.tray->GamePiecesList.empty());
    // The last passenger's own step in ends after the bike has left its base:
    // the bike leaves once, along its whole drive to the right.
    L.Settle();
    EXPECT_NEAR((bike->transform().position() - (base + GamePiece::kExitOffsets[5])).Magnitude(), 0, 1e-3f);
}

TEST(BoardingTest, EachQueueFrontBoardsInQueueOrderAndAQueueMovesUp) {
    Board L("boarding.json");
    L.Tap(0, 0);
    L.Settle();
    L.Settle();
    GamePiece* car = L.Vehicle(1, 0);
    LinePiece* first = L.Queue(0)->_linedPieces.front().Get();
    LinePiece* second = L.Queue(1)->_linedPieces.front().Get();
    const Engine::Vector3 secondAt = second->transform().position();
    LinePiece* shown = L.Queue(1)->_linedPieces.at(3).Get();
    ASSERT_FALSE(shown->gameObject().activeSelf());

    L.Tap(1, 0);
    ASSERT_TRUE(L.StepUntil([&] { return car->onBase; }));
    // One call gives the car one passenger from each queue.
    ASSERT_EQ(car->_contains(), 2);
    EXPECT_EQ(car->_containedPieces[0].Get(), first);
    EXPECT_EQ(car->_containedPieces[1].Get(), second);
    // The fourth of the second queue steps into its last slot at once.
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_NEAR(shown->transform().localPosition().z, L.Queue(1)->_spacing * 2, 1e-4f);
    EXPECT_FALSE(L.Queue(1)->_linedPieces.at(3)->gameObject().activeSelf());
    // The second queue's passenger starts 0.08 to 0.12 s after the first.
    L.Step(4);
    EXPECT_NEAR((second->transform().position() - secondAt).Magnitude(), 0, 1e-4f);
    L.Step(4);
    EXPECT_GT((second->transform().position() - secondAt).Magnitude(), 1e-3f);
    EXPECT_EQ(L.Colours(1), (std::vector<std::string>{"ORANGE", "ORANGE", "BLACK", "BLACK"}));
}

// ---------------------------------------------------------------- the pull

TEST(PullTest, TheEarliestParkedVehicleWinsATieAndTakesItsFreeSeatsFromAnywhereInTheQueues) {
    Board L("pull.json");
    GamePiece* red = L.Vehicle(0, 0);
    GamePiece* blue = L.Vehicle(1, 0);
    L.Tap(0, 0);
    L.Tap(1, 0);
    L.Settle();
    L.Settle();
    // Red took its queue's front and has two seats left, blue has three; four
    // red and four blue passengers wait behind white fronts.
    ASSERT_EQ(red->PiecesInside(), 1);
    ASSERT_EQ(blue->_contains(), 0);
    ASSERT_EQ(L.Colours(0), (std::vector<std::string>{"WHITE", "RED", "RED", "RED", "RED"}));

    EXPECT_TRUE(L.parts.player->PullPieces());
    EXPECT_EQ(red->_contains(), 3);
    EXPECT_EQ(blue->_contains(), 0);
    EXPECT_EQ(L.Colours(0), (std::vector<std::string>{"WHITE", "RED", "RED"}));
    // Full now: nothing more for it, and blue is walked to on the next pull.
    L.Settle();
    EXPECT_FALSE(red->onBase);
    EXPECT_TRUE(L.parts.player->PullPieces());
    EXPECT_EQ(blue->_contains(), 3);
}

TEST(PullTest, HiddenPassengersStepInBesideTheQueueFrontAndWalkOver) {
    Board L("pull_hidden.json");
    GamePiece* red = L.Vehicle(0, 0);
    L.Tap(0, 0);
    L.Settle();
    ASSERT_TRUE(red->onBase);
    std::vector<LinePiece*> back = {L.Queue(0)->_linedPieces.at(3).Get(), L.Queue(0)->_linedPieces.at(4).Get()};
    ASSERT_FALSE(back[0]->gameObject().activeSelf());

    EXPECT_TRUE(L.parts.player->PullPieces());
    for (LinePiece* p : back) {
        EXPECT_TRUE(p->gameObject().activeSelf());
        const Engine::Vector3 at = p->transform().localPosition();
        EXPECT_FLOAT_EQ(at.z, -0.5f);
        EXPECT_LE(std::fabs(at.x), 0.5f);
    }
    EXPECT_EQ(L.Colours(0), (std::vector<std::string>{"WHITE", "WHITE", "WHITE"}));
    // The pulled walk takes half a second whatever the queue's walking time.
    L.Step(31);
    EXPECT_TRUE(back[0]->inPlace);
    EXPECT_TRUE(back[1]->inPlace);
}

TEST(PullTest, NothingToPullForReturnsFalseAndChangesNothing) {
    Board L("pull_hidden.json");
    EXPECT_FALSE(L.parts.player->PullPieces());  // nothing parked
    L.Tap(0, 0);
    L.Step(20);
    EXPECT_FALSE(L.parts.player->PullPieces());  // still driving
    EXPECT_EQ(L.Colours(0).size(), 5u);
}

// ---------------------------------------------------------------- undo

TEST(UndoTest, SendsTheLastVehicleBackWithItsPassengersInReverseOrderAndRestoresItsTunnel) {
    Board L("undo.json");
    GridCell* mouth = L.Cell(0, 1);
    GamePiece* red = L.Vehicle(0, 1);
    L.Tap(0, 1);
    GamePiece* fromTunnel = mouth->_placedPiece.Get();
    ASSERT_NE(fromTunnel, red);
    ASSERT_TRUE(L.StepUntil([&] { return red->_contains() == 2; }));
    LinePiece* a = red->_containedPieces[0].Get();
    LinePiece* b = red->_containedPieces[1].Get();
    // Refused while they are on their way in.
    EXPECT_FALSE(L.parts.player->RevertMove());
    EXPECT_TRUE(red->onBase);

    ASSERT_TRUE(L.StepUntil([&] { return red->PiecesInside() == 2 && !red->_boarding; }));
    EXPECT_TRUE(L.parts.player->RevertMove());
    EXPECT_EQ(L.Queue(0)->_linedPieces.at(0).Get(), b);
    EXPECT_EQ(L.Queue(0)->_linedPieces.at(1).Get(), a);
    EXPECT_FALSE(a->inPlace);
    EXPECT_FALSE(b->inPlace);
    EXPECT_TRUE(red->_containedPieces.empty());
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 0);
    EXPECT_EQ(mouth->_placedPiece.Get(), red);
    ASSERT_EQ(mouth->_tunnelPieces.size(), 1u);
    EXPECT_EQ(mouth->_tunnelPieces.front().Get(), fromTunnel);
    EXPECT_EQ(mouth->_tunnelAmount->text, "1");
    // Only once.
    EXPECT_FALSE(L.parts.player->RevertMove());

    L.Settle();
    EXPECT_FALSE(red->removed);
    EXPECT_FALSE(red->onBase);
    EXPECT_NEAR((red->transform().position() - mouth->transform().position()).Magnitude(), 0, 1e-3f);
    EXPECT_EQ(L.Colours(0), (std::vector<std::string>{"RED", "RED", "YELLOW"}));
    // On its cell again it can be sent again.
    L.Tap(0, 1);
    EXPECT_TRUE(red->removed);
}

// The second queue's passenger waits a tenth of a second before it sets
// off; sent back now, its walk would still run into the empty base.
TEST(UndoTest, IsRefusedWhileAGivenPassengerWaitsToSetOff) {
    Board L("undo_waiting.json");
    GamePiece* red = L.Vehicle(0, 0);
    L.Tap(0, 0);
    ASSERT_TRUE(L.StepUntil([&] { return red->onBase; }));
    ASSERT_EQ(red->_contains(), 1);
    ASSERT_FALSE(red->_boarding);
    EXPECT_FALSE(L.parts.player->RevertMove());
    ASSERT_TRUE(L.StepUntil([&] { return red->PiecesInside() == 1 && !red->_boarding; }));
    EXPECT_TRUE(L.parts.player->RevertMove());
    EXPECT_EQ(L.Colours(1), (std::vector<std::string>{"RED"}));
}

TEST(UndoTest, ADepartedVehicleCannotBeUndone) {
    Board L("boarding.json");
    GamePiece* bike = L.Vehicle(0, 0);
    L.Tap(0, 0);
    ASSERT_TRUE(L.StepUntil([&] { return bike->removed && !bike->onBase && bike->PiecesInside() == 2; }));
    EXPECT_FALSE(L.parts.player->thisGamePiece);
    EXPECT_FALSE(L.parts.player->RevertMove());
    EXPECT_TRUE(bike->removed);
}

// ---------------------------------------------------------------- booster send

TEST(BoosterSendTest, FliesStraightToTheFirstFreeBaseAndBoards) {
    Board L("undo.json");
    GamePiece* red = L.Vehicle(0, 1);
    L.parts.player->SetTargetBooster(red);
    EXPECT_TRUE(red->removed);
    EXPECT_EQ(L.parts.tray->baseContents[0].contentTransform.Get(), red);
    EXPECT_EQ(L.parts.player->thisGamePiece.Get(), red);
    L.Step(16);
    EXPECT_TRUE(red->onBase);
    EXPECT_NEAR((red->transform().position() - L.parts.tray->_allBases[0]->transform().position()).Magnitude(), 0,
                1e-3f);
    EXPECT_TRUE(L.StepUntil([&] { return red->_contains() == 2; }));
    // A second send of the same vehicle does nothing.
    L.parts.player->SetTargetBooster(red);
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 1);
}

// ---------------------------------------------------------------- swap hop

TEST(SwapTest, TwoVehiclesOnARowHopOverToEachOthersCellPassingOnTheirOwnRight) {
    Board L("swap.json");
    GamePiece* red = L.Vehicle(0, 1);
    GamePiece* blue = L.Vehicle(1, 1);
    GridCell* left = L.Cell(0, 1);
    GridCell* right = L.Cell(1, 1);
    ASSERT_TRUE(red->ReCheckPath());
    ASSERT_FALSE(blue->ReCheckPath());  // walled in under the pink car
    red->SwapCell(right);
    blue->SwapCell(left);
    EXPECT_TRUE(red->removed);
    L.Step(8);  // about half way
    // Moving along +x, red's right is -z; blue, moving along -x, passes at +z.
    EXPECT_GT(red->transform().position().y, 0.3f);
    EXPECT_LT(red->transform().position().z, right->transform().position().z - 0.2f);
    EXPECT_GT(blue->transform().position().z, left->transform().position().z + 0.2f);
    L.Step(10);
    EXPECT_FALSE(red->removed);
    EXPECT_EQ(red->_placedOn.Get(), right);
    EXPECT_EQ(right->_placedPiece.Get(), red);
    EXPECT_EQ(red->transform().parent(), &right->transform());
    EXPECT_EQ(blue->_placedOn.Get(), left);
    EXPECT_EQ(left->_placedPiece.Get(), blue);
    // Each outline follows its new cell: blue now has the way up to the exit row.
    EXPECT_TRUE(blue->OutlineShown());
    EXPECT_FALSE(red->OutlineShown());
}

TEST(SwapTest, AVehicleThatHasLeftItsCellDoesNotHop) {
    Board L("swap.json");
    GamePiece* pink = L.Vehicle(1, 0);
    L.Tap(1, 0);
    ASSERT_TRUE(pink->removed);
    const Engine::Vector3 at = pink->transform().position();
    EXPECT_FALSE(pink->StandsOnCell());
    pink->SwapCell(L.Cell(0, 1));
    L.Settle();
    EXPECT_TRUE(pink->onBase);
    EXPECT_NE(L.Cell(0, 1)->_placedPiece.Get(), pink);
    EXPECT_NE(pink->transform().position(), at);
}

// ---------------------------------------------------------------- the tray's bases

TEST(TrayCellTest, ATapOnALockedBaseFlashesItsLockAndAnOpenBaseIgnoresIt) {
    Board L("swap.json");
    TrayCell* open = L.parts.tray->_allBases[0].Get();
    TrayCell* locked = L.parts.tray->_allBases[4].Get();
    ASSERT_TRUE(locked->_locked);
    auto tapBase = [&](TrayCell* base) {
        const Engine::Vector3 s = L.parts.camera->WorldToScreenPoint(base->transform().position());
        L.pointer.Press({s.x, s.y});
        L.Step();
        L.pointer.Release({s.x, s.y});
        L.Step();
    };
    const Engine::Vector3 rest = locked->_lockIcon->transform().localScale();
    tapBase(locked);
    L.Step(5);
    EXPECT_GT(std::fabs(locked->_lockIcon->transform().localScale().x - rest.x), 1e-4f);
    L.Settle();
    EXPECT_NEAR(locked->_lockIcon->transform().localScale().x, TrayCell::kLockIconScale, 1e-4f);
    tapBase(open);
    L.Step(5);
    EXPECT_FALSE(Engine::Tweens::IsTweening(open->_lockIcon.Get()));
}

TEST(TrayCellTest, TheLastUsableBasePulsesWhileItIsTheOnlyOneLeft) {
    Board L("full_tray.json");
    BaseTray* tray = L.parts.tray;
    for (int col = 0; col < 3; ++col) L.Tap(col, 0);
    tray->SetLastCell();
    ASSERT_EQ(tray->_lastCell.Get(), &tray->_allBases[3]->gameObject());
    Engine::MeshRenderer* pad = tray->_lastCell->children().front()->GetComponent<Engine::MeshRenderer>();
    const Engine::Color rest = tray->cellInitColor;
    tray->CheckLastCell();
    L.Step(60);
    EXPECT_NEAR(tray->_lastCell->transform().localScale().x, tray->_baseSize * 1.05f, 1e-4f);
    EXPECT_NEAR(pad->material().color.g, BaseTray::kWarningColor.g, 0.02f);
    // Only that pad is tinted, not the material the bases share.
    EXPECT_NEAR(tray->_allBases[0]->gameObject().children().front()->GetComponent<Engine::MeshRenderer>()
                    ->sharedMaterial()->color.g,
                rest.g, 1e-3f);
    // Still one base left: the pulse starts over.
    L.Step(120);
    EXPECT_NEAR(pad->material().color.g, BaseTray::kWarningColor.g, 0.02f);
    // The last base taken: this round ends back at rest and the pulse stops.
    L.Tap(3, 0);
    L.Step(180);
    EXPECT_NEAR(pad->material().color.g, rest.g, 1e-3f);
    L.Step(60);
    EXPECT_NEAR(pad->material().color.g, rest.g, 1e-3f);
}

}  // namespace
