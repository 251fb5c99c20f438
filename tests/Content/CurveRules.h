#pragma once
// The rules the catalogue's difficulty curve keeps, judged on the solver's
// figures of every regular level in play order. The levels come in stretches
// of ten: an easy start after the previous boss, a rise to a hard ninth
// level, a bonus level as a breather on the way, a boss at the end.
#include <string>
#include <vector>

#include "Game/Scripts/Core/LevelType.h"

namespace Content {

struct LevelFigures {
    std::string name;  // how messages name the level: its file and place
    std::string file;  // its file alone, for naming a stretch (the name when empty)
    LevelType type = LevelType::Common;
    // Solvable and explored whole; the other figures mean nothing otherwise.
    bool judged = false;
    double score = 0;
    double randomWinRate = 0;
};

class CurveRules {
public:
    static constexpr int kStretch = 10;
    // The first regular levels may be won by any tapping.
    static constexpr int kWarmUpLevels = 5;
    static constexpr double kMinRandomWinRate = 0.01;
    static constexpr double kMaxRandomWinRate = 0.80;
    // The rise over the catalogue: every block of five stretches is harder on
    // average than the block before, and no stretch falls more than a few
    // points under the one before it (a stretch of goals levels, which end
    // early, may sit a little under a stretch of budgets).
    static constexpr int kBlock = 5;
    static constexpr double kMaxStretchDip = 3.0;

    // One line per broken rule, naming the level and the rule; none when the
    // curve keeps them all. `levels` are the regular levels in play order.
    static std::vector<std::string> Violations(const std::vector<LevelFigures>& levels);
};

}  // namespace Content
