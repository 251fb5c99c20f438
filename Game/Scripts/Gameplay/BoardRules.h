#pragma once
// The rules of the board that the game and the level solver both follow, in
// one place: plain data in, answers out, no scene needed. The board
// controller, the tray, the queues and the level call these same functions,
// so a solver that calls them plays the game's own rules.
//
// Tray slots are always given in tray order: the order breaks ties between
// vehicles of one colour and decides which vehicle a two-colour passenger
// boards, so it is never sorted away.
#include <cstddef>
#include <optional>
#include <vector>

#include "Game/Scripts/Gameplay/BlockColor.h"
#include "Game/Scripts/Gameplay/LevelGoal.h"

class BoardRules {
public:
    using Color = BlockColor;

    // ---------------------------------------------------------------- tray size

    // A base is usable from its unlock level on (saved level index, tutorials counted).
    static bool BaseUnlocked(int unlockLevel, int levelIndex) { return levelIndex >= unlockLevel; }
    // The usable bases at a saved level index, given every base's unlock level.
    static int UsableBases(const std::vector<int>& unlockLevels, int levelIndex);

    // ---------------------------------------------------------------- boarding

    // One tray base: empty (vehicle < 0) or holding a vehicle, driving or parked.
    struct TraySlot {
        int vehicle = -1;  // the caller's id of the vehicle; below 0: the base is free
        Color color = Color::WHITE;
        std::optional<Color> second;
        int capacity = 0;
        int contains = 0;     // passengers given to it, walking or seated
        bool parked = false;  // arrived on its base; nobody boards a vehicle still on its way
    };
    // The passengers still waiting in one queue, front at `front`.
    struct Queue {
        std::vector<Color> passengers;
        size_t front = 0;
        bool empty() const { return front >= passengers.size(); }
        Color Front() const { return passengers[front]; }
    };
    // Queue `queue`'s front passenger was given a seat in the vehicle of slot `slot`.
    struct Boarding {
        int queue = 0;
        int slot = 0;
        bool operator==(const Boarding&) const = default;
    };

    // A passenger boards a vehicle of its colour, on either side of a two-colour one.
    static bool Matches(Color passenger, Color primary, std::optional<Color> second) {
        return passenger == primary || (second && passenger == *second);
    }
    static bool Matches(Color passenger, const TraySlot& slot) { return Matches(passenger, slot.color, slot.second); }

    // The vehicles the queues feed: per primary colour, in order of its first
    // slot, the vehicle with a seat still to give that holds the most
    // passengers (the earliest slot on a tie). Slot indices. A vehicle still
    // driving can be its colour's candidate; nobody boards it until it parks.
    static std::vector<int> Candidates(const std::vector<TraySlot>& tray);
    // The queue's front passenger could take a seat right now.
    static bool CanBoard(const Queue& queue, const std::vector<TraySlot>& tray);
    static bool AnyBoarding(const std::vector<Queue>& queues, const std::vector<TraySlot>& tray);

    // Everything that boards before nothing more can, in the order the game
    // gives the seats, applied to `tray` (contains) and `queues` (fronts).
    //
    // The order: every queue takes a turn, in the level's order. In a turn
    // the queue's front passenger takes a seat in the first candidate it
    // matches, the next front then tries the next candidate, and so on
    // through the candidates as they stood when the turn began. A queue that
    // gave a seat moves up and takes its next turn after the queues already
    // waiting for theirs; one that gave none waits until a whole round of
    // turns has passed, then all queues take turns again. It ends when a
    // whole round gives no seat.
    //
    // The game runs exactly this whenever a vehicle parks (and after undo
    // and the pull booster change the queues), and only then animates the
    // walks, so how fast the passengers walk never changes who sits where.
    static std::vector<Boarding> Board(std::vector<TraySlot>& tray, std::vector<Queue>& queues);
    // The same boarding, only counted: for callers that need the seats given
    // and not their order (the solver runs it a million times a second).
    static int BoardSeats(std::vector<TraySlot>& tray, std::vector<Queue>& queues);

    // A vehicle whose seats are all given leaves once its last passenger sits,
    // and frees its base; on a settled board no slot is full.
    static bool Full(const TraySlot& slot) { return slot.vehicle >= 0 && slot.contains >= slot.capacity; }

    // The two vehicles of a linked pair are sent in the same frame and park
    // in order of their drive times (the model's entry time); on equal times
    // the one sent first parks first. The boarding above runs as each parks.
    static bool ParksBefore(float driveTime, float otherDriveTime, bool sentFirst) {
        return driveTime < otherDriveTime || (driveTime == otherDriveTime && sentFirst);
    }

    // ---------------------------------------------------------------- breaking cells

    // The cells a drive breaks: the breaking cells of its path, the cell it
    // started from included, each once. Nothing else breaks: not a cell the
    // vehicle's body brushes in a turn, not the cell behind a tunnel mouth,
    // not a cell beside a swap hop. A booster send's path is its own cell.
    template <class Cell, class IsBreaking>
    static std::vector<Cell> CellsBrokenBy(const std::vector<Cell>& path, IsBreaking isBreaking) {
        std::vector<Cell> broken;
        for (const Cell& c : path) {
            if (!isBreaking(c)) continue;
            bool seen = false;
            for (const Cell& b : broken) seen = seen || b == c;
            if (!seen) broken.push_back(c);
        }
        return broken;
    }

    // ---------------------------------------------------------------- moves

    // A tap that sends a vehicle, or a linked pair, spends one move. Boosters spend none.
    static constexpr int kMovesPerSend = 1;
    // Moves left after `sends` sends on a budget of `budget`. Negative: not
    // counted (a negative budget, or a zero budget once a move was made).
    static int MovesLeftAfter(int budget, int sends);
    // The budget has run out: the level is lost once the board has settled,
    // unless that last move won it.
    static bool BudgetSpent(int budget, int sends) { return budget > 0 && sends >= budget; }

    // ---------------------------------------------------------------- goals

    // What moves a goal on. Each event counts once and none can be undone:
    // a passenger counts as delivered when its vehicle departs with it.
    enum class GoalEvent { PassengerDelivered, VehicleDeparted, CellBroken };
    // Type1: passengers delivered; Type2: vehicles departed (tunnel vehicles
    // too); Type3: breaking cells broken.
    static LevelGoal::GoalType GoalTypeOf(GoalEvent e);
    // Every goal of the level ({kind, amount}, in list order) is met by these
    // counts of events per kind (Type1, Type2, Type3): a kind's events fill
    // its goals in list order, a goal of amount 0 or less is never met, and a
    // level without goals is never won by them.
    static bool GoalsMet(const std::vector<std::pair<LevelGoal::GoalType, int>>& goals, const int (&counts)[3]);

    // ---------------------------------------------------------------- outcome

private:
    static void CandidatesInto(const std::vector<TraySlot>& tray, std::vector<int>& best);
    static int BoardInto(std::vector<TraySlot>& tray, std::vector<Queue>& queues, std::vector<Boarding>* boarded);

public:
    // A single vehicle can be sent: a way out and a free base.
    static bool CanSend(bool wayOut, int freeBases) { return wayOut && freeBases >= 1; }
    // A linked pair can be sent: two free bases, both columns clear, and a
    // way out for each (the second searched once the first has left its cell).
    static bool CanSendPair(bool firstWayOut, bool secondWayOut, bool columnsClear, int freeBases) {
        return freeBases >= 2 && columnsClear && firstWayOut && secondWayOut;
    }
    // A level whose board starts without vehicles and with nobody waiting is won at once.
    static bool WonAtStart(int startingVehicles, int waitingPassengers) {
        return startingVehicles == 0 && waitingPassengers == 0;
    }
    // The level is won when the last vehicle that stood on the board at the start departs.
    static bool WonOnDeparture(int startingVehiclesLeft) { return startingVehiclesLeft == 0; }
    // A settled board where no tap can send anything and nobody can board
    // will never change again: the level is lost.
    static bool Stuck(bool anySend, bool anyBoarding) { return !anySend && !anyBoarding; }
};
