// The board's news reaches the level in the order the level's rules rely on:
// a departure is counted before the board is declared cleared, a rest is
// reported before the board is judged stuck, a tap that sends a pair costs
// one move, a full tray is reported as the last vehicle parks. Played
// through real taps and frames; the trace ends at the first outcome.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "tests/Game/Gameplay/BoardEventTrace.h"
#include "tests/Game/Gameplay/PlayedLevelSupport.h"

namespace {

struct EventCase {
    const char* what;
    const char* level;
    std::vector<std::pair<int, int>> taps;
    const char* trace;
};

class BoardEventsTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(BoardEventsTest, TheBoardReportsWhatHappensInOrder) {
    const EventCase& c = GetParam();
    // Listening from before the level's first frame, after the level itself.
    TestSupport::BoardEventTrace trace;
    TestSupport::PlayedLevel L(LevelFile::Parse(c.level, "test.json"));
    for (const auto& [col, row] : c.taps) {
        L.Tap(col, row);
        for (int i = 0; i < 1200 && !L.parts.player->BoardSettled(); ++i) L.Step();
        L.Step(2);
    }
    L.Step(10);
    EXPECT_EQ(trace.Text(), c.trace) << c.what;
    ASSERT_TRUE(Level::Instance);
    EXPECT_TRUE(Level::Instance->_levelEnded) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardEventsTest,
    ::testing::Values(
        EventCase{"the last vehicle is counted as departed before the board is cleared",
                  R"({"rows": ["E"], "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED"}],
                      "queues": [{"passengers": ["RED", "RED", "RED"]}]})",
                  {{0, 0}},
                  "settled, sent, leaving, departed 3, cleared"},
        EventCase{"a walled-in board is at rest, then stuck",
                  R"({"rows": ["E", "#", "."], "vehicles": [{"at": [0, 2], "type": "CAR", "color": "RED"}],
                      "queues": [{"passengers": ["RED", "RED", "RED"]}]})",
                  {},
                  "settled, stuck"},
        EventCase{"a linked pair is one send, and a broken cell is reported as it breaks",
                  R"({"rows": ["EE", "B."], "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED", "link": [1, 1]},
                      {"at": [1, 1], "type": "CAR", "color": "BLUE_DARK"}],
                      "queues": [{"passengers": ["RED", "RED", "RED", "BLUE_DARK", "BLUE_DARK", "BLUE_DARK"]}]})",
                  {{0, 1}},
                  "linked, settled, sent, broken, leaving, departed 3, leaving, departed 3, cleared"},
        // Four bases at a fresh save; nobody in the queue wants any of the four.
        EventCase{"the tray fills with vehicles nobody boards",
                  R"({"rows": ["EEEEE"], "vehicles": [{"at": [0, 0], "type": "CAR", "color": "RED"},
                      {"at": [1, 0], "type": "CAR", "color": "PINK"}, {"at": [2, 0], "type": "CAR", "color": "YELLOW"},
                      {"at": [3, 0], "type": "CAR", "color": "ORANGE"}, {"at": [4, 0], "type": "CAR", "color": "BLUE_DARK"}],
                      "queues": [{"passengers": ["BLUE_DARK", "BLUE_DARK", "BLUE_DARK"]}]})",
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                  "settled, sent, settled, sent, settled, sent, settled, sent, tray full"}));

}  // namespace
