#pragma once
// Proves a level winnable before it ships, playing the game's own rules on a
// SolverBoard (a tap on a settled board, boosters never used). The search is
// best first over distinct positions in a Zobrist-hashed transposition table,
// ordered by taps made plus a bound on the taps still needed that never
// overestimates, so the first win it takes is a true minimum of taps. On
// request it explores every reachable position breadth first and works out
// the figures a designer judges a level by.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/VehicleModels.h"

class LevelSolver {
public:
    struct Options {
        // Usable tray bases; the level's own `unlockedBases` when negative.
        int bases = -1;
        // Where the bases stand (the game scene's layout, assets/Scenes/Game.json);
        // only the aim of the path search depends on it.
        BoardLayout::Tray tray;
        // Distinct positions kept before giving up without a verdict; 0: as
        // many as fit in `maxBytes`.
        size_t maxStates = 0;
        size_t maxBytes = size_t{900} << 20;
        // Explore every reachable position (the figures below), not only up to the first win.
        bool explore = false;
        // Seeded random playouts for `randomWinRate` (0: none).
        int playouts = 0;
    };
    struct Result {
        bool solvable = false;
        // True when the search stopped at its bound: no verdict either way.
        bool gaveUp = false;
        // With `explore`: every reachable position was visited, so the figures
        // below are exact (a win met before the bound is a verdict, not figures).
        bool exploredWhole = false;
        size_t states = 0;
        // The search's time (the random playouts not counted).
        double seconds = 0;
        // The cells to tap for a shortest win, in order (a pair is one tap).
        std::vector<LevelFile::At> taps;
        // With `explore`: the first taps that can still lead to a win, and those that cannot.
        std::vector<LevelFile::At> winningFirstTaps, losingFirstTaps;
        // With `explore`: the share of reachable positions from which no win is possible.
        double deadEndRate = 0;
        // Taps possible per position played on, on average.
        double meanBranching = 0;
        // With `playouts`: the share of random playouts won.
        double randomWinRate = 0;
    };

    static Result Solve(const LevelFile& level, const VehicleModels& models, const Options& options);
    static Result Solve(const LevelFile& level, const VehicleModels& models) { return Solve(level, models, Options{}); }
    // The position size and bookkeeping of one kept position, for the memory bound.
    static size_t BytesPerState(size_t positionSize, bool explore);
};
