// Every level ends: a board at rest that no tap can change any more is lost,
// an empty board is won at once, and goals driven by what happens on the
// board win levels. Played through real taps and frames. (The moves budget
// needs the whole game scene: BoardEndRunTest.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

using TestSupport::PlayedLevel;

namespace {

// A played level built from inline JSON, with a tap that waits for the board and a reading of how
// the level ended.
struct Board : PlayedLevel {
    explicit Board(const std::string& json) : PlayedLevel(LevelFile::Parse(json, "test.json")) {}
    // Taps, then lets the board come to rest.
    void TapAndSettle(int col, int row) {
        Tap(col, row);
        // The limit of 1200 steps keeps a board that never comes to rest from hanging the test.
        // The two steps after the loop give the level frames in which to act on the settled board.
        for (int i = 0; i < 1200 && !parts.player->BoardSettled(); ++i) Step();
        Step(2);
    }
    Level& level() const { return *Level::Instance; }
    // Lost and Won both ask for _levelEnded first, because CompleteWithVictory alone does not tell
    // an open level from a lost one. While the level is open, both are false.
    bool Lost() const { return level()._levelEnded && !level().CompleteWithVictory(); }
    bool Won() const { return level()._levelEnded && level().CompleteWithVictory(); }
};

struct EndCase {
    const char* what;
    const char* level;
    std::vector<std::pair<int, int>> taps;
    // What the last tap leads to; the taps before it leave the level open.
    enum { Open, Lost, Won } outcome;
};

class BoardEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(BoardEndTest, TheLastTapLeadsToItsOutcomeOnceTheBoardIsAtRest) {
    const EndCase& c = GetParam();
    Board L(c.level);
    for (size_t i = 0; i < c.taps.size(); ++i) {
        // Asked before each tap, so a level that ends too early fails here instead of passing with
        // the right outcome for the wrong reason.
        ASSERT_FALSE(L.level()._levelEnded) << c.what << ": ended before tap " << i;
        L.TapAndSettle(c.taps[i].first, c.taps[i].second);
    }
    // A case without taps skips the loop, so these are the frames in which its board is judged.
    L.Step(10);
    // Both outcomes are compared in every case, so Open demands that neither holds.
    EXPECT_EQ(L.Lost(), c.outcome == EndCase::Lost) << c.what;
    EXPECT_EQ(L.Won(), c.outcome == EndCase::Won) << c.what;
}

// In the third case the car fills its three seats with RED, RED and BLUE_DARK. YELLOW is then at
// the front, and the blue bus parks with nobody able to board. The fourth case stops one tap
// earlier on the same board, where the bus can still be sent. The three goal cases end with a
// vehicle still there, the blue car, the blue bike and the red car without passengers, so the win
// comes from the goal and not from a cleared board.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardEndTest,
    ::testing::Values(
        EndCase{"a board with no vehicles and nobody waiting is won at once", R"({"rows": ["E"]})", {}, EndCase::Won},
        EndCase{"no vehicles but passengers waiting: nothing can ever change", R"({"rows": ["E"],
                 "queues": [{"passengers": ["RED"]}]})",
                {},
                EndCase::Lost},
        // The red/blue car takes the blue passenger the bus waits for; the
        // bus parks with nobody left who can board it, bases to spare.
        EndCase{"a two-colour vehicle leaves the last queue front with nothing to board",
                R"({"rows": ["EE", ".."], "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED", "second": "BLUE_DARK"},
                    {"at": [1, 1], "type": "BUS", "color": "BLUE_DARK"}],
                    "queues": [{"passengers": ["RED", "RED", "BLUE_DARK", "YELLOW", "RED"]}]})",
                {{0, 1}, {1, 1}},
                EndCase::Lost},
        EndCase{"while a vehicle can still leave, the level stays open",
                R"({"rows": ["EE", ".."], "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED", "second": "BLUE_DARK"},
                    {"at": [1, 1], "type": "BUS", "color": "BLUE_DARK"}],
                    "queues": [{"passengers": ["RED", "RED", "BLUE_DARK", "YELLOW", "RED"]}]})",
                {{0, 1}},
                EndCase::Open},
        // Four bases at a fresh save: three parked cars leave one base, and the pair needs two.
        EndCase{"a linked pair waits for two bases while only one is left",
                R"({"rows": ["EEEEE", "....."], "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED", "link": [1, 1]},
                    {"at": [1, 1], "type": "CAR", "color": "BLUE_DARK"}, {"at": [2, 0], "type": "CAR", "color": "YELLOW"},
                    {"at": [3, 0], "type": "CAR", "color": "PINK"}, {"at": [4, 0], "type": "CAR", "color": "ORANGE"}],
                    "queues": [{"passengers": ["RED", "RED", "RED", "BLUE_DARK", "BLUE_DARK", "BLUE_DARK"]}]})",
                {{2, 0}, {3, 0}, {4, 0}},
                EndCase::Lost},
        EndCase{"vehicles walled in for good",
                R"({"rows": ["E", "#", "."], "vehicles": [{"at": [0, 2], "type": "CAR", "color": "RED"}],
                    "queues": [{"passengers": ["RED", "RED", "RED"]}]})",
                {},
                EndCase::Lost},
        EndCase{"passengers delivered: the goal is met when the first full car leaves",
                R"({"rows": ["EE"], "goals": [{"type": "Type1", "amount": 3}], "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED"},
                    {"at": [1, 0], "type": "CAR", "color": "BLUE_DARK"}], "queues": [{"passengers": ["RED", "RED", "RED"]}]})",
                {{0, 0}},
                EndCase::Won},
        EndCase{"vehicles departed: two goals of one kind count one after the other",
                R"({"rows": ["EEE"], "goals": [{"type": "Type2", "amount": 1}, {"type": "Type2", "amount": 1}],
                    "vehicles": [{"at": [0, 0], "type": "BIKE", "color": "RED"}, {"at": [1, 0], "type": "BIKE", "color": "RED"},
                    {"at": [2, 0], "type": "BIKE", "color": "BLUE_DARK"}], "queues": [{"passengers": ["RED", "RED", "RED", "RED"]}]})",
                {{0, 0}, {1, 0}},
                EndCase::Won},
        EndCase{"breaking cells broken",
                R"({"rows": ["E", "B", "."], "goals": [{"type": "Type3", "amount": 1}],
                    "vehicles": [{"at": [0, 2], "type": "CAR", "color": "RED"}, {"at": [0, 0], "type": "CAR", "color": "PINK"}],
                    "queues": [{"passengers": ["PINK", "PINK", "PINK"]}]})",
                {{0, 0}, {0, 2}},
                EndCase::Won}));

TEST(BoardEndTest, TheLoneVehicleOfABoosterSentPairIsBookedOnceAndLeavesAlone) {
    Board L(R"({"rows": ["EEE"], "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED", "link": [1, 0]},
        {"at": [1, 0], "type": "CAR", "color": "BLUE_DARK"}, {"at": [2, 0], "type": "CAR", "color": "PINK"}],
        "queues": [{"passengers": ["RED", "RED", "RED", "BLUE_DARK", "BLUE_DARK", "BLUE_DARK"]}]})");
    GamePiece* red = L.Vehicle(0, 0);
    GamePiece* blue = L.Vehicle(1, 0);
    // Sends red without its partner and undoes the link on both sides. Blue must then be sent by a
    // tap of its own and may take one base, not the two of a pair.
    L.parts.player->SetTargetBooster(red);
    EXPECT_FALSE(red->_linkedPiece);
    EXPECT_FALSE(blue->_linkedPiece);
    L.Step(30);
    L.TapAndSettle(1, 0);
    // Both full, both gone, each from the one base it held; the pink car waits.
    EXPECT_FALSE(red->onBase);
    EXPECT_FALSE(blue->onBase);
    // An occupied base or a listed vehicle left over here would mean that one of the two had been
    // booked twice.
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 0);
    EXPECT_TRUE(L.parts.tray->GamePiecesList.empty());
    EXPECT_FALSE(L.level()._levelEnded);
    // The six passengers are gone, yet the level stayed open because pink could still be sent.
    // Once pink is parked with nobody to board it, no tap is left that changes anything, and the
    // level is lost.
    L.TapAndSettle(2, 0);
    EXPECT_TRUE(L.Lost());
}

TEST(BoardEndTest, APairWaitsForAPartnerInTheMiddleOfASwap) {
    Board L(R"({"rows": ["EEE"], "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED", "link": [1, 0]},
        {"at": [1, 0], "type": "CAR", "color": "BLUE_DARK"}, {"at": [2, 0], "type": "CAR", "color": "PINK"}],
        "queues": [{"passengers": ["RED", "RED", "RED"]}]})");
    // Looked up before the swap, while each vehicle still stands on the cell the JSON gives it.
    GamePiece* red = L.Vehicle(0, 0);
    GamePiece* blue = L.Vehicle(1, 0);
    GamePiece* pink = L.Vehicle(2, 0);
    // Blue and pink trade the cells (1, 0) and (2, 0). The tap follows with no step in between, so
    // it finds blue still on its way.
    blue->SwapCell(L.Cell(2, 0));
    pink->SwapCell(L.Cell(1, 0));
    L.Tap(0, 0);
    // The tap is refused as a whole: red neither leaves alone nor books a base for itself, since a
    // linked pair goes together.
    EXPECT_FALSE(red->removed);
    EXPECT_EQ(L.parts.tray->OccupiedTrayCells(), 0);
    // Time for the swap to finish. The link has held, so the same tap now sends both.
    L.Step(30);
    L.TapAndSettle(0, 0);
    EXPECT_TRUE(red->removed);
    EXPECT_TRUE(blue->removed) << "landed, it leaves with its partner";
    // Pink now stands next to red, where blue was, and still stays: the tap follows the link and
    // not the neighbouring cell.
    EXPECT_FALSE(pink->removed);
}

}  // namespace
