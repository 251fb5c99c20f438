/*
 * Works out from plain values who boards which vehicle, how many moves are left and whether the
 * goals are met. Boarding runs through one loop, BoardInto: it takes the vehicles open to the
 * queues from CandidatesInto, then raises `contains` in the tray and `front` in the queues it was
 * given. Board and BoardSeats share that loop and differ in whether the order is recorded.
 * CanBoard and AnyBoarding ask the same question without changing anything.
 */
#include "Game/Scripts/Gameplay/BoardRules.h"


int BoardRules::UsableBases(const std::vector<int>& unlockLevels, int levelIndex) {
    int n = 0;
    for (int level : unlockLevels) n += BaseUnlocked(level, levelIndex) ? 1 : 0;
    return n;
}

std::vector<int> BoardRules::Candidates(const std::vector<TraySlot>& tray) {
    std::vector<int> best;
    CandidatesInto(tray, best);
    return best;
}

// Reds at 2/4 and 3/4 in slots 0 and 2, with a blue at 1/4 in slot 1, give {2, 1}: the fuller red
// replaces the first in place, so red keeps its turn ahead of blue. The strict comparison leaves
// the earlier slot in on a tie.
void BoardRules::CandidatesInto(const std::vector<TraySlot>& tray, std::vector<int>& best) {
    best.clear();
    for (int i = 0; i < static_cast<int>(tray.size()); ++i) {
        const TraySlot& s = tray[i];
        if (s.vehicle < 0 || s.contains >= s.capacity) continue;
        bool grouped = false;
        for (int& b : best) {
            if (tray[b].color != s.color) continue;
            grouped = true;
            if (s.contains > tray[b].contains) b = i;
            break;
        }
        if (!grouped) best.push_back(i);
    }
}

bool BoardRules::CanBoard(const Queue& queue, const std::vector<TraySlot>& tray) {
    if (queue.empty()) return false;
    // A parked vehicle that is not its colour's candidate does not count: with two empty reds,
    // slot 0 driving and slot 1 parked, a red passenger has to wait.
    for (int s : Candidates(tray))
        if (tray[s].parked && Matches(queue.Front(), tray[s])) return true;
    return false;
}

bool BoardRules::AnyBoarding(const std::vector<Queue>& queues, const std::vector<TraySlot>& tray) {
    for (const Queue& q : queues)
        if (CanBoard(q, tray)) return true;
    return false;
}

std::vector<BoardRules::Boarding> BoardRules::Board(std::vector<TraySlot>& tray, std::vector<Queue>& queues) {
    std::vector<Boarding> boarded;
    BoardInto(tray, queues, &boarded);
    return boarded;
}

int BoardRules::BoardSeats(std::vector<TraySlot>& tray, std::vector<Queue>& queues) {
    return BoardInto(tray, queues, nullptr);
}

int BoardRules::BoardInto(std::vector<TraySlot>& tray, std::vector<Queue>& queues, std::vector<Boarding>* boarded) {
    // Working lists kept between calls: boarding allocates nothing once warm.
    thread_local std::vector<int> turns, candidates;
    int seats = 0;
    // The candidates change only when a seat is given.
    bool stale = true;
    for (;;) {
        bool round = false;
        // The queue of turns: a vector read from `head`, turns added at the back.
        turns.clear();
        for (int q = 0; q < static_cast<int>(queues.size()); ++q) turns.push_back(q);
        for (size_t head = 0; head < turns.size(); ++head) {
            const int q = turns[head];
            Queue& queue = queues[q];
            bool gave = false;
            // Refreshed between turns, not inside one. A queue red, red, blue facing an empty red
            // and an empty blue seats one red, then its second red fails on the blue; its next
            // turn seats that red and the blue.
            if (stale) CandidatesInto(tray, candidates);
            stale = false;
            for (int s : candidates) {
                if (queue.empty()) break;
                TraySlot& slot = tray[s];
                if (!slot.parked || slot.contains >= slot.capacity || !Matches(queue.Front(), slot)) continue;
                ++slot.contains;
                ++queue.front;
                ++seats;
                if (boarded) boarded->push_back({q, s});
                gave = true;
            }
            if (gave) {
                // The list grows while it is read, so it is walked by index. Each added turn has
                // used up a passenger, so the round must end.
                turns.push_back(q);
                round = true;
                stale = true;
            }
        }
        if (!round) return seats;
    }
}

int BoardRules::MovesLeftAfter(int budget, int sends) {
    if (budget < 0) return budget;
    // A zero budget: the first move takes it below zero, and below zero nothing is counted.
    if (budget == 0) return sends == 0 ? 0 : -1;
    // Held at 0, since a negative result means "not counted": budget 5 leaves 2 after 3 sends and
    // 0 after 7.
    return sends >= budget ? 0 : budget - sends;
}

LevelGoal::GoalType BoardRules::GoalTypeOf(GoalEvent e) {
    switch (e) {
        case GoalEvent::PassengerDelivered: return LevelGoal::GoalType::Type1;
        case GoalEvent::VehicleDeparted: return LevelGoal::GoalType::Type2;
        case GoalEvent::CellBroken: return LevelGoal::GoalType::Type3;
    }
    return LevelGoal::GoalType::Type1;
}

bool BoardRules::GoalsMet(const std::vector<std::pair<LevelGoal::GoalType, int>>& goals, const int (&counts)[3]) {
    if (goals.empty()) return false;
    // Summed per kind, so goals of 10 and 15 of one kind need 25 events. The wider type keeps
    // large amounts from overflowing.
    long long needed[3] = {0, 0, 0};
    for (const auto& [type, amount] : goals) {
        if (amount <= 0) return false;
        needed[static_cast<int>(type)] += amount;
    }
    for (int k = 0; k < 3; ++k)
        if (counts[k] < needed[k]) return false;
    return true;
}
