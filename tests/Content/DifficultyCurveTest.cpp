// The catalogue's difficulty curve, worked out from the solver: every
// regular level explored whole at the tray its index opens, its score from
// LevelDifficulty, the rules of CurveRules over them all. The levels are
// explored side by side, one per core, since the rules need every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Game/Scripts/Levels/LevelDifficulty.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelSolver.h"
#include "tests/Content/CatalogueContent.h"
#include "tests/Content/CurveRules.h"

namespace {

using Content::Entry;

Content::LevelFigures FiguresOf(const Entry& e, const Content::GameData& data) {
    Content::LevelFigures f;
    f.name = Content::Name(e);
    f.file = e.file;
    try {
        const LevelFile level = LevelFile::Load(e.Path());
        f.type = level.type;
        LevelSolver::Options o;
        o.bases = data.UsableBases(e.index);
        o.tray = data.layout.tray;
        o.maxStates = Content::kMaxStates;
        o.explore = true;
        o.playouts = 1000;  // as commute-solve --json plays them
        const LevelSolver::Result r = LevelSolver::Solve(level, data.models, o);
        // Figures of a search stopped at the bound (even one that met a win) are partial.
        f.judged = r.solvable && r.exploredWhole;
        f.randomWinRate = r.randomWinRate;
        f.score = LevelDifficulty::Score(LevelDifficulty::Of(r));
    } catch (const std::exception&) {
        // Its own check in CatalogueLevelTest names what is wrong with it.
    }
    return f;
}

TEST(DifficultyCurve, TheCatalogueKeepsTheCurveRules) {
    const std::vector<Entry> entries = Content::RegularEntries();
    ASSERT_FALSE(entries.empty());
    const Content::GameData data;
    std::vector<Content::LevelFigures> figures(entries.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned w = 0; w < cores; ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < entries.size();) figures[i] = FiguresOf(entries[i], data);
        });
    for (auto& t : workers) t.join();
    // One failure per broken rule (the rules: docs/difficulty.md).
    for (const std::string& v : Content::CurveRules::Violations(figures)) ADD_FAILURE() << v;
}

}  // namespace
