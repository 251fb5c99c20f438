#pragma once
// Proves a level winnable before it ships. It plays the board's rules on a
// compact copy of the level: a tap sends a vehicle (or a linked pair) that
// has a way out along the board's own path search to the first free base,
// and between taps every queue boards as far as it can and full vehicles
// leave, as they do in the game once everything has parked. Boosters are
// never used. The search is depth first over distinct positions, trying
// first the vehicles that a queue front is waiting for.
#include <cstddef>
#include <vector>

#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/VehicleModels.h"

class LevelSolver {
public:
    struct Options {
        // Usable tray bases; the level's own `unlockedBases` when negative.
        int bases = -1;
        // Positions examined before giving up without a proof.
        size_t maxStates = 2'000'000;
    };
    struct Result {
        bool solvable = false;
        // True when the search stopped at maxStates: no verdict either way.
        bool gaveUp = false;
        size_t states = 0;
        // The cells to tap, in order (one entry per tap; a pair is one tap).
        std::vector<LevelFile::At> taps;
    };

    static Result Solve(const LevelFile& level, const VehicleModels& models, Options options);
    static Result Solve(const LevelFile& level, const VehicleModels& models) { return Solve(level, models, Options{}); }
};
