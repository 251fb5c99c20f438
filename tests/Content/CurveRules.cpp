/*
 * Judges a list of level figures against the rules of the difficulty curve and returns one message
 * per breach. Violations makes several passes over the list, from single levels through
 * neighbouring pairs to stretches and blocks of stretches, and every pass appends to the same
 * result. The stretch pass also collects the mean scores that the last two checks compare, so it
 * has to run before them. A level's place in the list decides its stretch and its neighbours, so
 * levels must not be sorted or dropped beforehand.
 */
#include "tests/Content/CurveRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/Scripts/Levels/LevelDifficulty.h"

namespace Content {

namespace {

// Rounds for display only; the rules compare the raw doubles, so two scores that differ slightly
// can print alike.
std::string Fixed(double v, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// Takes a share from 0 to 1: 0.005 becomes "0.5 %".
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
        // Both limits are strict, so a rate of exactly 0.80 or 0.01 passes.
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
        // Only a boss in the earlier place excuses the pair; the step up to a boss is still
        // checked.
        if (a.type == LevelType::Boss || !a.judged || !b.judged) continue;
        // Works on band indices and in both directions: 20 (easy) followed by 52 (hard) is two
        // bands apart and is reported.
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

    // Stretch by stretch: the boss at the end is the hardest, and the curve rises.
    auto file = [&](int i) { return levels[i].file.empty() ? levels[i].name : levels[i].file; };
    std::vector<double> means;  // of the full stretches; -1 where a level has no figures
    std::vector<std::string> names;
    for (int start = 0; start < n; start += kStretch) {
        // The last stretch may be short: with 103 levels it covers indices 100 to 102.
        const int end = std::min(n, start + kStretch);
        const int stretch = start / kStretch + 1;
        const std::string which = "stretch " + std::to_string(stretch) + " (" + file(start) + " to " + file(end - 1) + ")";
        double sum = 0;
        bool whole = true;
        for (int i = start; i < end; ++i) {
            sum += levels[i].score;
            whole = whole && levels[i].judged;
        }
        // Looks at every boss in the stretch, not just one in last place. A tie counts as a
        // breach, and each level that ties or beats the boss gets its own message.
        for (int i = start; i < end; ++i) {
            if (levels[i].type != LevelType::Boss || !levels[i].judged) continue;
            for (int j = start; j < end; ++j)
                if (j != i && levels[j].judged && !(levels[j].score < levels[i].score))
                    out.push_back(levels[i].name + ": a boss scoring " + Fixed(levels[i].score) + ", not above " +
                                  levels[j].name + " at " + Fixed(levels[j].score) +
                                  ": a boss is the hardest level of its " + which);
            // The first stretch's boss is hard; from the second on a boss is expert.
            const int wanted = stretch == 1 ? 2 : 3;
            // The wanted value indexes Bands(), where 2 is hard and 3 is expert. A boss at 69 is
            // hard, which is enough in stretch 1 but not in stretch 2.
            if (LevelDifficulty::BandOf(levels[i].score) < wanted)
                out.push_back(levels[i].name + ": a boss scoring " + Fixed(levels[i].score) + " (" + BandName(levels[i].score) +
                              "), below the " + std::string(LevelDifficulty::Bands()[wanted].name) + " band a boss of " +
                              which + " needs");
        }
        if (end - start < kStretch) break;  // a stretch still being filled has no mean to compare yet
        if (levels[end - 1].type != LevelType::Boss)
            out.push_back(levels[end - 1].name + ": ends " + which + " but is no boss level");
        // A stretch with a missing figure still gets an entry, so that means[k] stays the mean of
        // stretch k + 1.
        means.push_back(whole ? sum / kStretch : -1);
        names.push_back(which);
    }
    // Here k is also the one-based number of the earlier stretch. With means of 39.80 and then
    // 36.30, the floor is 36.80, so the second is reported.
    for (size_t k = 1; k < means.size(); ++k)
        if (means[k] >= 0 && means[k - 1] >= 0 && means[k] < means[k - 1] - kMaxStretchDip)
            out.push_back(names[k] + ": mean score " + Fixed(means[k], 2) + ", more than " + Fixed(kMaxStretchDip) +
                          " under stretch " + std::to_string(k) + "'s " + Fixed(means[k - 1], 2) +
                          ": the curve must not fall back");
    double previousBlock = -1;
    // Counts whole blocks only: 12 stretches give two blocks, and the last two stretches wait.
    for (size_t b = 0; (b + 1) * kBlock <= means.size(); ++b) {
        double sum = 0;
        bool whole = true;
        for (size_t k = b * kBlock; k < (b + 1) * kBlock; ++k) {
            sum += means[k];
            whole = whole && means[k] >= 0;
        }
        const double mean = whole ? sum / kBlock : -1;
        // For b = 1 this gives stretches 6 to 10, which the message turns into level indices 50 to
        // 99.
        const int first = static_cast<int>(b * kBlock) + 1, last = first + kBlock - 1;
        if (mean >= 0 && previousBlock >= 0 && !(mean > previousBlock))
            out.push_back("stretches " + std::to_string(first) + " to " + std::to_string(last) + " (" +
                          file((first - 1) * kStretch) + " to " + file(last * kStretch - 1) + "): mean score " +
                          Fixed(mean, 2) + ", not above stretches " + std::to_string(first - kBlock) + " to " +
                          std::to_string(first - 1) + "'s " + Fixed(previousBlock, 2) + ": the curve must rise");
        // Stored even when it is -1, so the block after an incomplete one is not compared with an
        // older block.
        previousBlock = mean;
    }
    return out;
}

}  // namespace Content
