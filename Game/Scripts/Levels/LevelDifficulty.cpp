/*
 * Turns solver figures into a score and places that score in a fixed table of bands, which is
 * ordered from the easiest up because BandOf relies on that order.
 */
#include "Game/Scripts/Levels/LevelDifficulty.h"

#include <algorithm>
#include <iterator>

namespace {

// Neighbouring bands share their edge: a level on it fits either.
constexpr LevelDifficulty::NamedBand kBands[] = {
    {"easy", {0, 30}},
    {"medium", {30, 50}},
    {"hard", {50, 70}},
    {"expert", {70, 100}},
};

}  // namespace

double LevelDifficulty::Score(const Metrics& m) {
    // Length stops counting at kLongLevelTaps. With 15 taps, a win rate of 0.4 and a dead-end rate
    // of 0.5 the score is 30 + 15 + 10 = 55.
    const double length = std::min(m.minTaps, kLongLevelTaps) / static_cast<double>(kLongLevelTaps);
    return 50 * (1 - m.randomWinRate) + 30 * m.deadEndRate + 20 * length;
}

LevelDifficulty::Metrics LevelDifficulty::Of(const LevelSolver::Result& r) {
    return {static_cast<int>(r.taps.size()), r.randomWinRate, r.deadEndRate, r.meanBranching};
}

std::optional<LevelDifficulty::Range> LevelDifficulty::Band(std::string_view name) {
    for (const auto& b : kBands)
        if (b.name == name) return b.score;
    return std::nullopt;
}

std::span<const LevelDifficulty::NamedBand> LevelDifficulty::Bands() { return kBands; }

int LevelDifficulty::BandOf(double score) {
    int band = 0;
    for (int i = 0; i < static_cast<int>(std::size(kBands)); ++i)
        if (score >= kBands[i].score.lo) band = i;
    return band;
}
