// commute-levelgen --recipe R --seed S [--out FILE]: makes a level file from a
// designer's recipe, proven winnable and inside the recipe's difficulty band.
// docs/level-design.md describes recipes, figures and bands; docs/cli.md the
// options and exit codes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Game/App/AssetLocation.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelGenerator.h"
#include "Game/Scripts/Levels/LevelRecipe.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace fs = std::filesystem;

namespace {

// The numbers are a promise to calling scripts, and kUsage spells them out under "Exit codes", so
// the two change together. kNotWritten also covers an exception thrown out of Generate, when no
// level text exists yet.
enum Exit { kWritten = 0, kNoFit = 1, kBadInput = 2, kNotWritten = 3 };

// The ranges in this text are typed by hand, while main checks against LevelGenerator::kMaxTries,
// kMinStates and kMaxStates; a change to those constants has to be copied here. The seed's upper
// end is ~0ull written out in decimal.
constexpr const char* kUsage = R"(usage: commute-levelgen --recipe RECIPE.json --seed N [options]

Builds candidate levels from the recipe, solves each with the game's rules,
and writes the first whose figures fall inside the recipe's band. The same
recipe and seed always give the same file.

  --recipe FILE    the recipe (docs/level-design.md)
  --seed N         0 to 18446744073709551615
  --out FILE       where the level goes (default: standard output)
  --tries N        candidates to build at most (1 to 10000, default 100)
  --max-states N   positions the solver may keep for one candidate (1000 to
                   4000000, default 300000); a candidate it gives up on is
                   passed over
  --assets DIR     game assets (default: the game's own assets folder)
  -h, --help       this text

Exit codes: 0 the level was written, 1 no candidate fits the band, 2 bad
recipe or command line, 3 the level could not be written.
)";

// The digits-only test comes first because stoull alone would take leading blanks and signs, and
// would wrap "-1" round to a huge value. A number too long for 64 bits makes stoull throw, which
// also ends as nullopt. Leading zeros are fine: "007" gives 7.
std::optional<unsigned long long> WholeNumber(const std::string& text, unsigned long long lo, unsigned long long hi) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        const unsigned long long v = std::stoull(text, &used);
        if (used != text.size() || v < lo || v > hi) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = Commute::AssetLocation::Default();
    std::optional<fs::path> recipePath, out;
    std::optional<unsigned long long> seed;
    LevelGenerator::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return kWritten;
        }
        // Checked before the value is fetched, so a mistyped option at the end of the line is
        // reported as unknown and not as lacking a value.
        const bool known = a == "--recipe" || a == "--seed" || a == "--out" || a == "--tries" ||
                           a == "--max-states" || a == "--assets";
        if (!known) {
            std::cerr << "commute-levelgen: " << (a.rfind("-", 0) == 0 ? "unknown option " : "stray word ") << a
                      << " (see --help)\n";
            return kBadInput;
        }
        if (i + 1 >= argc) {
            std::cerr << "commute-levelgen: " << a << " needs a value\n";
            return kBadInput;
        }
        // The next word is taken as the value whatever it looks like: "--out --seed" names a file
        // called "--seed".
        const std::string v = argv[++i];
        // Prints its own message on failure, so callers only have to return kBadInput. It captures
        // a and v by reference and is rebuilt for each option.
        auto number = [&](unsigned long long lo, unsigned long long hi) {
            auto n = WholeNumber(v, lo, hi);
            if (!n)
                std::cerr << "commute-levelgen: " << a << " needs a whole number from " << lo << " to " << hi << ", got '"
                          << v << "'\n";
            return n;
        };
        if (a == "--recipe") {
            recipePath = v;
        } else if (a == "--out") {
            out = v;
        } else if (a == "--assets") {
            assets = v;
        } else if (a == "--seed") {
            // The test is on the optional and not on the number in it, so seed 0 counts as given.
            if (!(seed = number(0, ~0ull))) return kBadInput;
        } else if (a == "--tries") {
            auto n = number(1, LevelGenerator::kMaxTries);
            if (!n) return kBadInput;
            options.tries = static_cast<int>(*n);
        } else {
            // Only --max-states can get here, because the known test has turned away other words.
            // A new option needs an entry there and its own branch above this one, or its value
            // would be read as a state count.
            auto n = number(LevelGenerator::kMinStates, LevelGenerator::kMaxStates);
            if (!n) return kBadInput;
            options.maxStates = static_cast<size_t>(*n);
        }
    }
    if (!recipePath || !seed) {
        std::cerr << "commute-levelgen: --recipe and --seed are both needed\n" << kUsage;
        return kBadInput;
    }

    LevelRecipe recipe;
    VehicleModels models;
    // The inputs are loaded together before any candidate is built, so an exception from a recipe
    // or asset file ends as bad input and stays apart from a failure inside Generate. Only the
    // tray is kept from the board layout.
    try {
        recipe = LevelRecipe::Load(*recipePath);
        models = VehicleModels::Load(assets / "Vehicles.json");
        options.tray = BoardLayout::Load(assets / "Scenes" / "Game.json").tray;
    } catch (const std::exception& e) {
        std::cerr << "commute-levelgen: " << e.what() << "\n";
        return kBadInput;
    }

    LevelGenerator::Result r;
    try {
        r = LevelGenerator::Generate(recipe, *seed, models, options);
    } catch (const std::exception& e) {
        // The loader refused a candidate: a fault of the generator, not of the recipe.
        std::cerr << "commute-levelgen: internal error, a candidate did not load: " << e.what() << "\n";
        return kNotWritten;
    }
    const std::string source = recipePath->string();
    if (!r.found) {
        std::fprintf(stderr,
                     "commute-levelgen: %s: no candidate fits the band after %d tries (%d did not fit on the board, %d "
                     "unsolvable, %d gave up, %d outside the band",
                     source.c_str(), options.tries, r.unbuilt, r.unsolvable, r.gaveUp, r.outsideBand);
        if (r.unsolvable + r.outsideBand > 0 && r.lowestScore <= r.highestScore)
            std::fprintf(stderr, "; solvable scores from %.1f to %.1f", r.lowestScore, r.highestScore);
        std::fprintf(stderr, ")\n");
        return kNoFit;
    }
    if (out) {
        // Binary mode keeps line ends from being translated on Windows, so a recipe and seed give
        // the same bytes on each platform. An existing file is emptied first.
        std::ofstream file(*out, std::ios::binary | std::ios::trunc);
        file << r.levelText;
        // Closing before the test matters: buffered text may reach the disk only now, and a full
        // disk would otherwise go unnoticed.
        file.close();
        if (!file) {
            std::cerr << "commute-levelgen: " << out->string() << ": could not be written\n";
            return kNotWritten;
        }
    } else {
        std::cout << r.levelText;
        // Flushed for the same reason as the close above, so that a broken pipe or full disk shows
        // up in the stream state before success is reported.
        std::cout.flush();
        if (!std::cout) return kNotWritten;
    }
    // With --out the summary is the run's output; otherwise the level is.
    std::fprintf(out ? stdout : stderr,
                 "%s: try %d of %d fits: score=%.1f minTaps=%d randomWinRate=%.3f deadEndRate=%.3f meanBranching=%.2f "
                 "index=%d bases=%d\n",
                 out ? out->string().c_str() : recipe.name.c_str(), r.tryIndex + 1, options.tries, r.score,
                 r.metrics.minTaps, r.metrics.randomWinRate, r.metrics.deadEndRate, r.metrics.meanBranching,
                 recipe.index, r.bases);
    return kWritten;
}
