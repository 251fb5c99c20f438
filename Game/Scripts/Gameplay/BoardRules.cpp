#include "Game/Scripts/Gameplay/BoardRules.h"

#include <deque>

int BoardRules::UsableBases(const std::vector<int>& unlockLevels, int levelIndex) {
    int n = 0;
    for (int level : unlockLevels) n += BaseUnlocked(level, levelIndex) ? 1 : 0;
    return n;
}

std::vector<int> BoardRules::Candidates(const std::vector<TraySlot>& tray) {
    std::vector<int> best;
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
    return best;
}

bool BoardRules::CanBoard(const Queue& queue, const std::vector<TraySlot>& tray) {
    if (queue.empty()) return false;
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
    for (;;) {
        bool round = false;
        std::deque<int> turns;
        for (int q = 0; q < static_cast<int>(queues.size()); ++q) turns.push_back(q);
        while (!turns.empty()) {
            const int q = turns.front();
            turns.pop_front();
            Queue& queue = queues[q];
            bool gave = false;
            for (int s : Candidates(tray)) {
                if (queue.empty()) break;
                TraySlot& slot = tray[s];
                if (!slot.parked || slot.contains >= slot.capacity || !Matches(queue.Front(), slot)) continue;
                ++slot.contains;
                ++queue.front;
                boarded.push_back({q, s});
                gave = true;
            }
            if (gave) {
                turns.push_back(q);
                round = true;
            }
        }
        if (!round) return boarded;
    }
}

int BoardRules::MovesLeftAfter(int budget, int sends) {
    if (budget < 0) return budget;
    // A zero budget: the first move takes it below zero, and below zero nothing is counted.
    if (budget == 0) return sends == 0 ? 0 : -1;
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
