#include "tests/Content/CurveRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/Scripts/Levels/LevelDifficulty.h"

namespace Content {

namespace {

std::string Fixed(double v, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

std::string Percent(double share) { return Fixed(share * 100, 1) + " %"; }

std::string BandName(double score) { return std::string(LevelDifficulty::Bands()[LevelDifficulty::BandOf(score)].name); }

}  // namespace

std::vector<std::string> CurveRules::Violations(const std::vector<LevelFigures>& levels) {
    std::vector<std::string> out;
    const int n = static_cast<int>(levels.size());
    // A level without figures is reported and left out of every other rule.
    for (const LevelFigures& l : levels)
        if (!l.judged) out.push_back(l.name + ": has no figures (unsolvable, or too big to explore whole)");

    // How forgiving a level is: not won by nearly any tapping, never only by a plan.
    for (int i = kWarmUpLevels; i < n; ++i) {
        const LevelFigures& l = levels[i];
        if (!l.judged) continue;
        if (l.randomWinRate > kMaxRandomWinRate)
            out.push_back(l.name + ": won by " + Percent(l.randomWinRate) + " of random playouts, more than " +
                          Percent(kMaxRandomWinRate) + " (every regular level after the first " +
                          std::to_string(kWarmUpLevels) + ")");
        if (l.randomWinRate < kMinRandomWinRate)
            out.push_back(l.name + ": won by " + Percent(l.randomWinRate) + " of random playouts, less than " +
                          Percent(kMinRandomWinRate) + " (too hard for a casual player)");
    }

    // No jumps: a boss may be followed by a fall of any size.
    for (int i = 1; i < n; ++i) {
        const LevelFigures& a = levels[i - 1];
        const LevelFigures& b = levels[i];
        if (a.type == LevelType::Boss || !a.judged || !b.judged) continue;
        if (std::abs(LevelDifficulty::BandOf(a.score) - LevelDifficulty::BandOf(b.score)) > 1)
            out.push_back(b.name + ": scores " + Fixed(b.score) + " (" + BandName(b.score) + ") right after " + a.name +
                          " at " + Fixed(a.score) + " (" + BandName(a.score) +
                          "): neighbours more than one band apart, which only the level after a boss may be");
    }

    // Bonus levels are a breather.
    for (int i = 1; i < n; ++i)
        if (levels[i].type == LevelType::Bonus && levels[i].judged && levels[i - 1].judged &&
            !(levels[i].score < levels[i - 1].score))
            out.push_back(levels[i].name + ": a bonus level scoring " + Fixed(levels[i].score) + ", not below " +
                          levels[i - 1].name + " before it at " + Fixed(levels[i - 1].score));

    // Stretch by stretch: the boss at the end is the hardest, and the stretch
    // as a whole is harder than the one before.
    double previousMean = -1;
    for (int start = 0; start < n; start += kStretch) {
        const int end = std::min(n, start + kStretch);
        const int stretch = start / kStretch + 1;
        auto file = [&](int i) { return levels[i].file.empty() ? levels[i].name : levels[i].file; };
        const std::string which = "stretch " + std::to_string(stretch) + " (" + file(start) + " to " + file(end - 1) + ")";
        double sum = 0;
        bool whole = true;
        for (int i = start; i < end; ++i) {
            sum += levels[i].score;
            whole = whole && levels[i].judged;
        }
        for (int i = start; i < end; ++i) {
            if (levels[i].type != LevelType::Boss || !levels[i].judged) continue;
            for (int j = start; j < end; ++j)
                if (j != i && levels[j].judged && !(levels[j].score < levels[i].score))
                    out.push_back(levels[i].name + ": a boss scoring " + Fixed(levels[i].score) + ", not above " +
                                  levels[j].name + " at " + Fixed(levels[j].score) +
                                  ": a boss is the hardest level of its " + which);
            // The first stretch's boss is hard; from the second on a boss is expert.
            const int wanted = stretch == 1 ? 2 : 3;
            if (LevelDifficulty::BandOf(levels[i].score) < wanted)
                out.push_back(levels[i].name + ": a boss scoring " + Fixed(levels[i].score) + " (" + BandName(levels[i].score) +
                              "), below the " + std::string(LevelDifficulty::Bands()[wanted].name) + " band a boss of " +
                              which + " needs");
        }
        if (end - start < kStretch) break;  // a stretch still being filled has no mean to compare yet
        if (levels[end - 1].type != LevelType::Boss)
            out.push_back(levels[end - 1].name + ": ends " + which + " but is no boss level");
        const double mean = whole ? sum / kStretch : -1;
        if (previousMean >= 0 && mean >= 0 && !(mean > previousMean))
            out.push_back(which + ": mean score " + Fixed(mean, 2) + ", not above the previous stretch's " +
                          Fixed(previousMean, 2) + ": the curve must rise stretch by stretch");
        previousMean = mean;
    }
    return out;
}

}  // namespace Content
