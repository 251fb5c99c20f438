#pragma once
// A level's board as the solver plays it: the game's rules on a compact copy,
// one tap at a time on a settled board (nothing driving, boarding or walking
// between taps, as a player who waits for the board to come to rest plays).
// The rules themselves (boarding order, breaking cells, moves, the end tests)
// are the game's own, from BoardRules; the way out is the board's own path
// search, aimed at the base the tray gives the vehicle.
//
// A position is a fixed-size byte string (`PositionSize()` bytes): per
// vehicle stack (a cell with a vehicle, and its tunnel behind it) how many
// have left it, the broken breaking cells, the tray slot by slot (vehicle and
// passengers given) and every queue's front. It carries a 64-bit Zobrist hash
// kept up to date tap by tap.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/PathSearch.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/VehicleModels.h"

class SolverBoard {
public:
    enum class Outcome { Playing, Won, Lost };

    // `usableBases` of the tray are open; `tray` places every base of the
    // row (open or locked) as the game scene does, for the search's aim.
    SolverBoard(const LevelFile& level, const VehicleModels& models, const BoardLayout::Tray& tray, int usableBases);

    size_t PositionSize() const { return size_; }
    // The settled board before the first tap.
    std::vector<uint8_t> Start() const;
    uint64_t Hash(const uint8_t* position) const;

    // The taps that send something, as cell numbers in cell order (a linked
    // pair once, at its first partner's cell).
    void Taps(const uint8_t* position, std::vector<int>& cells) const;
    // Plays the tap (one that `Taps` gave) and lets the board settle.
    // Returns the new position's hash given the old one's.
    uint64_t Play(const uint8_t* position, uint64_t hash, int cell, uint8_t* next) const;
    // `sends` taps were played to reach the position.
    Outcome OutcomeOf(const uint8_t* position, int sends) const;
    // A lower bound on the taps still needed to win: every vehicle that stood
    // on the board at the start must be sent, a linked pair by one tap (0 on
    // a level with goals, which may win sooner).
    int TapsStillNeeded(const uint8_t* position) const;
    // The moves budget is spent after `sends` taps.
    bool OutOfMoves(int sends) const { return BoardRules::BudgetSpent(budget_, sends); }

    LevelFile::At CellAt(int cell) const { return cells_[static_cast<size_t>(cell)].at; }
    int CellCount() const { return static_cast<int>(cells_.size()); }

    // What the game shows after a tap, for comparing with the real board.
    // A vehicle is named by where it starts: "x,y" or "x,y#k", the k-th to
    // come out of the tunnel there.
    struct View {
        std::vector<std::string> removed;  // vehicles that have left their cells, each cell's own first, then its tunnel's
        std::vector<std::string> tray;     // slot by slot: "" or "x,y[#k]:given"
        std::vector<int> fronts;           // passengers gone from each queue
        int movesLeft = -1;
        Outcome outcome = Outcome::Playing;
    };
    View ViewOf(const uint8_t* position, int sends) const;
    // Every starting vehicle has departed, every goal is met, or the board
    // started empty with nobody waiting.
    bool Won(const uint8_t* position, int sends) const;
    std::string VehicleName(int vehicle) const;

private:
    struct Vehicle {
        BoardRules::Color color = BoardRules::Color::WHITE;
        std::optional<BoardRules::Color> second;
        int capacity = 1;
        float driveTime = 1;
        bool starting = false;
        int stack = -1;  // the stack it stands in
        int depth = 0;   // place in its stack: 0 stood on the board, k came k-th out of the tunnel
        int partner = -1;
    };
    struct Cell {
        LevelFile::At at;
        Engine::Vector3 position;
        bool exit = false;
        bool obstacle = false;
        int breaking = -1;  // number among the breaking cells
        int stack = -1;
        std::vector<int> neighbours;
    };
    struct Slot {
        int vehicle = -1;
        int contains = 0;
    };
    // A position unpacked for play.
    struct Work {
        std::vector<uint16_t> left;
        std::vector<uint8_t> broken;
        std::vector<Slot> tray;
        std::vector<uint32_t> fronts;
        std::vector<int> occupant;  // per cell, worked out from `left`
        uint64_t blocked = 0;       // on boards of up to 64 cells: the blocked cells as unpacked
    };
    class Graph;

    void Unpack(const uint8_t* p, Work& w) const;
    void Pack(const Work& w, uint8_t* p) const;
    int CurrentOf(const Work& w, int stack) const;
    bool Blocked(const Work& w, int cell) const;
    // Marks the cells from which an exit can be reached over free cells.
    void Reach(const Work& w, std::vector<uint8_t>& reach) const;
    // The same as bits, given the blocked cells (boards of up to 64 cells).
    uint64_t ReachBits(uint64_t blocked) const;
    bool WayOut(int cell, uint64_t reach) const;
    uint64_t BlockedMask(const Work& w) const;
    // The breaking cells (by number) the drive from `cell` to base `slot` crosses.
    uint64_t RouteBreaks(const Work& w, int cell, int slot) const;
    bool WayOut(const Work& w, int cell, const std::vector<uint8_t>& reach) const;
    bool PathTo(const Work& w, int cell, int slot, std::vector<int>& path) const;
    bool ColumnClear(const Work& w, int cell) const;
    // The two cells of a linked pair in sending order, or false when it cannot go.
    bool PairCanGo(Work& w, int cell, int& first, int& second) const;
    int FreeSlot(const Work& w, int after) const;
    int FreeSlots(const Work& w) const;
    void Leave(Work& w, int cell) const;
    void Board(Work& w, const std::vector<uint8_t>& parked) const;
    bool SomeoneWaitsFor(const Work& w, int vehicle) const;
    // A drive from `start` may cross a breaking cell that has not broken yet.
    bool CanBreak(const Work& w, int start) const;
    uint64_t Key(int component, uint32_t value) const;
    bool GoalsMet(const uint8_t* position) const;

    std::vector<Cell> cells_;
    std::vector<Vehicle> vehicles_;
    std::vector<std::vector<int>> stacks_;  // vehicles per stack, first to leave first
    std::vector<int> stackCell_;
    std::vector<std::vector<BoardRules::Color>> queues_;
    std::vector<Engine::Vector3> bases_;  // the usable bases' positions
    int breakingCount_ = 0;
    std::vector<int> breakingCells_;
    int budget_ = -1;
    std::vector<std::pair<LevelGoal::GoalType, int>> goals_;
    size_t size_ = 0, brokenAt_ = 0, trayAt_ = 0, frontsAt_ = 0;

    // Working memory of one search thread.
    // Answers kept by the blocked cells (boards of up to 64 cells, `small_`).
    struct ReachEntry {
        bool filled = false;
        uint64_t blocked = 0, reach = 0;
    };
    struct RouteEntry {
        bool filled = false;
        uint32_t where = 0;
        uint64_t blocked = 0, breaks = 0;
    };
    bool small_ = false;
    std::vector<uint64_t> neighbourBits_;
    mutable std::vector<ReachEntry> reachCache_;
    mutable std::vector<RouteEntry> routeCache_;
    mutable Work work_, tapped_;
    // The position `Taps` unpacked last, so `Play` need not unpack it again.
    mutable const uint8_t* tappedAt_ = nullptr;
    mutable std::vector<uint8_t> tappedCopy_;
    mutable std::vector<uint8_t> reach_, parked_;
    mutable std::vector<int> queue_, path_, secondPath_;
    mutable PathSearch::Scratch search_;
    mutable std::vector<BoardRules::TraySlot> rulesTray_;
    mutable std::vector<BoardRules::Queue> rulesQueues_;
};
