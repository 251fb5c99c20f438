// The board's shared rules on plain data: who boards which vehicle and in
// what order, the tray size at a saved index, what a send breaks and what
// the moves budget says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Scripts/Gameplay/BoardRules.h"

namespace {

using C = BlockColor;
using Slot = BoardRules::TraySlot;
using B = BoardRules::Boarding;

// The leading 0 is only a placeholder, since BoardOrderTest overwrites the vehicle number with the
// slot's position. The closing true means the vehicle already stands on its base; the case with a
// vehicle still driving builds its Slot by hand to pass false.
Slot Parked(C color, int capacity, int contains = 0) { return {0, color, std::nullopt, capacity, contains, true}; }
Slot TwoColour(C color, C second, int capacity, int contains = 0) { return {0, color, second, capacity, contains, true}; }

// One run of BoardRules::Board: the tray and queues it starts from, then the three results to
// compare. Slots and queues are identified by their position in these lists, so reordering a list
// changes the expected numbers too.
struct BoardCase {
    const char* what;
    std::vector<Slot> tray;
    std::vector<std::vector<C>> queues;
    // Each entry is {queue, vehicle}: {1, 0} means the front of queue 1 took a seat in the vehicle
    // of slot 0.
    std::vector<B> boarded;       // in order
    // Counts include seats taken before the run, so a slot that starts at 1 and receives two
    // passengers ends at 3.
    std::vector<int> contains;    // per slot afterwards
    // A front is an index into an unshortened queue; 4 for a queue of four means everyone has
    // boarded.
    std::vector<size_t> fronts;   // per queue afterwards
};

class BoardOrderTest : public ::testing::TestWithParam<BoardCase> {};

// Board changes the tray and queues in place, so the seat counts and fronts are read from the same
// objects after the call. The closing AnyBoarding check proves that Board ran until no front could
// be seated, not just for one round.
TEST_P(BoardOrderTest, GivesTheSeatsInTheGamesOrder) {
    const BoardCase& c = GetParam();
    std::vector<Slot> tray = c.tray;
    // Numbering vehicles by slot lets the expected pairs name slots directly. An empty base has
    // capacity 0 and keeps its default vehicle value.
    for (size_t i = 0; i < tray.size(); ++i)
        if (tray[i].capacity > 0) tray[i].vehicle = static_cast<int>(i);
    std::vector<BoardRules::Queue> queues;
    for (const auto& q : c.queues) queues.push_back({q, 0});
    EXPECT_EQ(BoardRules::Board(tray, queues), c.boarded) << c.what;
    std::vector<int> contains;
    for (const Slot& s : tray) contains.push_back(s.contains);
    EXPECT_EQ(contains, c.contains) << c.what;
    std::vector<size_t> fronts;
    for (const auto& q : queues) fronts.push_back(q.front);
    EXPECT_EQ(fronts, c.fronts) << c.what;
    // Whatever is left can board nothing more.
    EXPECT_FALSE(BoardRules::AnyBoarding(queues, tray)) << c.what;
}

// The retry case shows how the rules combine. Slot 0 (red/green, 1 of 2 seats taken) is the fuller
// red vehicle, so slot 1 (red/blue) is not yet a candidate and queue 0's blue front finds nothing.
// Queue 1's red passenger then fills slot 0, slot 1 becomes the candidate, and blue boards it in
// the next round: {1, 0}, then {0, 1}.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardOrderTest,
    ::testing::Values(
        BoardCase{"a queue that gave a seat takes its next turn after the queues already waiting",
                  {Parked(C::RED, 3)},
                  {{C::RED, C::RED, C::RED}, {C::RED, C::RED}},
                  {{0, 0}, {1, 0}, {0, 0}},
                  {3},
                  {2, 1}},
        BoardCase{"in one turn the next front tries the next candidate",
                  {Parked(C::RED, 2), Parked(C::BLUE_DARK, 2)},
                  {{C::RED, C::BLUE_DARK, C::BLUE_DARK, C::RED}},
                  {{0, 0}, {0, 1}, {0, 1}, {0, 0}},
                  {2, 2},
                  {4}},
        BoardCase{"a two-colour vehicle in the first slot takes the first passenger of its second colour",
                  {TwoColour(C::RED, C::BLUE_DARK, 2), Parked(C::BLUE_DARK, 2)},
                  {{C::BLUE_DARK}},
                  {{0, 0}},
                  {1, 0},
                  {1}},
        BoardCase{"the same vehicles the other way round: the slot order decides",
                  {Parked(C::BLUE_DARK, 2), TwoColour(C::RED, C::BLUE_DARK, 2)},
                  {{C::BLUE_DARK}},
                  {{0, 0}},
                  {1, 0},
                  {1}},
        BoardCase{"the fuller vehicle of a colour is fed first; the other waits until it is full",
                  {Parked(C::RED, 3), Parked(C::RED, 3, 1)},
                  {{C::RED, C::RED, C::RED}},
                  {{0, 1}, {0, 1}, {0, 0}},
                  {1, 3},
                  {3}},
        BoardCase{"a vehicle still driving is its colour's candidate, so nobody boards the parked one behind it",
                  {Slot{0, C::RED, std::nullopt, 3, 0, false}, Parked(C::RED, 3)},
                  {{C::RED}},
                  {},
                  {0, 0},
                  {0}},
        BoardCase{"a queue that found nothing tries again in the next round, once another queue changed the candidates",
                  {TwoColour(C::RED, C::GREEN_DARK, 2, 1), TwoColour(C::RED, C::BLUE_DARK, 2)},
                  {{C::BLUE_DARK}, {C::RED}},
                  {{1, 0}, {0, 1}},
                  {2, 1},
                  {1, 1}},
        BoardCase{"an empty queue and empty bases change nothing",
                  {Slot{}, Parked(C::WHITE, 2)},
                  {{}, {C::BLACK}},
                  {},
                  {0, 0},
                  {0, 0}}));

// A base counts once the saved index reaches its entry, with the boundary included: index 5 opens
// the fifth base, while 12 reaches 9 but not 13 and gives 6. Past the last entry the result stays
// at the list's length, 7.
TEST(BoardRulesTest, TheTraySizeIsTheBasesTheSavedIndexHasUnlocked) {
    const std::vector<int> unlock{0, 0, 0, 0, 5, 9, 13};
    EXPECT_EQ(BoardRules::UsableBases(unlock, 0), 4);
    EXPECT_EQ(BoardRules::UsableBases(unlock, 4), 4);
    EXPECT_EQ(BoardRules::UsableBases(unlock, 5), 5);
    EXPECT_EQ(BoardRules::UsableBases(unlock, 12), 6);
    EXPECT_EQ(BoardRules::UsableBases(unlock, 100), 7);
}

TEST(BoardRulesTest, ADriveBreaksTheBreakingCellsOfItsPathOnceEach) {
    const std::vector<int> path{4, 3, 7, 3, 1};
    // The predicate keeps answering true for cell 3 on its second visit, so removing the repeat is
    // up to CellsBrokenBy, which also keeps the order of the path.
    auto breaking = [](int c) { return c == 4 || c == 3; };
    EXPECT_EQ(BoardRules::CellsBrokenBy(path, breaking), (std::vector<int>{4, 3}));
    EXPECT_TRUE(BoardRules::CellsBrokenBy(std::vector<int>{7, 1}, breaking).empty());
}

// In left, -1 means that moves are not being counted, which is different from 0, no moves
// remaining.
struct BudgetCase {
    int budget;
    int sends;
    int left;
    bool spent;
};

TEST(BoardRulesTest, MovesLeftAndWhenTheBudgetIsSpent) {
    // Overspending stops at 0: budget 3 with 5 sends gives 0, not -2, which keeps negative results
    // for uncounted play. Zero left does not by itself mean spent, as budget 0 with no sends
    // shows.
    const BudgetCase cases[] = {
        {-1, 0, -1, false}, {-1, 9, -1, false},  // not counted
        {0, 0, 0, false},   {0, 1, -1, false},   // a zero budget stops counting at the first move
        {3, 1, 2, false},   {3, 3, 0, true},   {3, 5, 0, true},
    };
    for (const BudgetCase& c : cases) {
        EXPECT_EQ(BoardRules::MovesLeftAfter(c.budget, c.sends), c.left) << c.budget << " " << c.sends;
        EXPECT_EQ(BoardRules::BudgetSpent(c.budget, c.sends), c.spent) << c.budget << " " << c.sends;
    }
}

}  // namespace
