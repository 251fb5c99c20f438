/*
 * Subscribes to nine board events and turns them into a list of words, which Text joins with
 * commas so that a test can compare a whole run with one string. The trace's own address is the
 * owner of its subscriptions, and the destructor removes them by it. They stay in place after an
 * outcome, when Note merely stops adding words.
 */
#pragma once
// Every board event in the order raised, as short words, from the moment the
// trace is made until the first outcome (cleared, stuck, tray full).
#include <string>
#include <utility>
#include <vector>

#include "Game/Scripts/Gameplay/BoardEvents.h"

namespace TestSupport {

struct BoardEventTrace {
    std::vector<std::string> seen;
    bool ended = false;

    BoardEventTrace() {
        Add(BoardEvents::VehicleSent, "sent");
        Add(BoardEvents::CellBroken, "broken");
        Add(BoardEvents::BoardSettled, "settled");
        Add(BoardEvents::BoardCleared, "cleared", true);
        Add(BoardEvents::BoardStuck, "stuck", true);
        Add(BoardEvents::TrayFull, "tray full", true);
        BoardEvents::VehicleLeaving.Subscribe([this](GamePiece&) { Note("leaving"); }, this);
        BoardEvents::VehicleDeparted.Subscribe([this](int n) { Note("departed " + std::to_string(n)); }, this);
        BoardEvents::PairLinked.Subscribe([this](GamePiece&, GamePiece&) { Note("linked"); }, this);
    }
    // The handlers hold this object's address, so an event subscribed to in the constructor must
    // be released here too, or it would call into a dead trace.
    ~BoardEventTrace() {
        for (Engine::Event<>* e : {&BoardEvents::VehicleSent, &BoardEvents::CellBroken, &BoardEvents::BoardSettled,
                                   &BoardEvents::BoardCleared, &BoardEvents::BoardStuck, &BoardEvents::TrayFull})
            e->UnsubscribeOwner(this);
        BoardEvents::VehicleLeaving.UnsubscribeOwner(this);
        BoardEvents::VehicleDeparted.UnsubscribeOwner(this);
        BoardEvents::PairLinked.UnsubscribeOwner(this);
    }
    // A copy would receive nothing, as the handlers keep writing to the object that subscribed.
    BoardEventTrace(const BoardEventTrace&) = delete;
    BoardEventTrace& operator=(const BoardEventTrace&) = delete;

    std::string Text() const {
        std::string s;
        for (const auto& w : seen) s += (s.empty() ? "" : ", ") + w;
        return s;
    }

private:
    void Add(Engine::Event<>& event, std::string word, bool outcome = false) {
        event.Subscribe(
            [this, word, outcome] {
                // Noted before ended is set, so that the outcome becomes the last word; the other
                // way round it would be dropped.
                Note(word);
                ended = ended || outcome;
            },
            this);
    }
    void Note(std::string word) {
        if (!ended) seen.push_back(std::move(word));
    }
};

}  // namespace TestSupport
