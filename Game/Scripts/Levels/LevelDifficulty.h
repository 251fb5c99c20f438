#pragma once
// One number for how hard a level plays, from the solver's figures, so that
// designers, the level generator and the difficulty curve all speak of the
// same thing. docs/level-design.md gives the formula and the bands.
#include <optional>
#include <span>
#include <string_view>

#include "Game/Scripts/Levels/LevelSolver.h"

class LevelDifficulty {
public:
    // The figures a level is judged by (commute-solve --json names them alike).
    struct Metrics {
        int minTaps = 0;
        double randomWinRate = 0;
        double deadEndRate = 0;
        double meanBranching = 0;
    };
    // A closed range [lo, hi].
    struct Range {
        double lo = 0, hi = 0;
        bool Holds(double v) const { return v >= lo && v <= hi; }
    };

    // A named score range, such as "medium" [30, 50].
    struct NamedBand {
        std::string_view name;
        Range score;
    };

    static constexpr int kLongLevelTaps = 30;

    // From 0 (every random tapper wins at once) to 100:
    //   50 (1 - randomWinRate) + 30 deadEndRate + 20 min(minTaps, 30) / 30
    static double Score(const Metrics& m);
    static Metrics Of(const LevelSolver::Result& r);
    // The score range of a named band: easy, medium, hard, expert.
    static std::optional<Range> Band(std::string_view name);
    // Every band from the easiest up; neighbours share their edge.
    static std::span<const NamedBand> Bands();
    // Where a score sits among Bands(): the highest band it reaches, so a
    // score on a shared edge counts as the harder band.
    static int BandOf(double score);
};
