// commute-solve [options] LEVEL.json...: proves level files winnable with the
// game's own rules and a true minimum of taps. docs/level-format.md describes
// the output, docs/cli.md the options and exit codes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/App/AssetLocation.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelDifficulty.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelSolver.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace fs = std::filesystem;

namespace {


// Scripts depend on these numbers, so they must agree with the exit codes in the usage text.
// Asking for help also ends with 0.
enum Exit { kAllSolvable = 0, kSomeUnsolvable = 1, kBadInput = 2, kGaveUp = 3 };

// Goes to stdout for --help and to stderr when no level is named. The ranges quoted here are
// enforced separately in main, so change both together.
constexpr const char* kUsage = R"(usage: commute-solve [options] LEVEL.json...

Proves each level winnable, playing the game's rules one tap at a time on a
settled board, and finds the fewest taps that win it.

  --index N        saved level index the tray opens its bases for (0 to 100000;
                   default: where the level first appears in the catalogue,
                   tutorials counted; 0 for a level the catalogue does not hold)
  --bases N        usable tray bases (0 to 64), overriding --index
  --max-states N   give up after N distinct positions (1 to 4000000000;
                   default: as many as fit in about 1 GB)
  --json           one JSON document with every level's figures
  --print-taps     print a winning script for `commute --level FILE --script`
  --assets DIR     game assets (default: the game's own assets folder)
  --models FILE    vehicle models (default: ASSETS/Vehicles.json)
  -h, --help       this text

Exit codes: 0 every level solvable, 1 some level unsolvable, 2 bad input,
3 some level gave up at the bound (and none was unsolvable).
)";

// Reads the whole text as a number within lo and hi, both included. stoll stops at the first
// character that doesn't fit, so `used` exposes leftovers: "12x" uses 2 of 3 characters and is
// refused.
std::optional<long long> WholeNumber(const std::string& text, long long lo, long long hi) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < lo || v > hi) return std::nullopt;
        return v;
    } catch (...) {
        // stoll throws for text without a number and for values too large for long long; both
        // count as not a number.
        return std::nullopt;
    }
}

// The catalogue's level files in play order (tutorials first): only the
// names matter here, so the levels and palettes it names are not read.
std::vector<fs::path> CatalogueFiles(const fs::path& catalogue) {
    std::ifstream in(catalogue, std::ios::binary);
    if (!in) throw std::runtime_error(catalogue.string() + ": expected a readable catalogue");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON gives a discarded value that is no object, so it ends in
    // the error below, which names the catalogue.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<fs::path> files;
    // The order of the keys sets the indexes: after three tutorials, the first entry of "levels"
    // has index 3.
    for (const char* key : {"tutorials", "levels"}) {
        if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array())
            throw std::runtime_error(catalogue.string() + ": $." + key + ": expected a list of level files");
        for (const auto& name : doc[key]) {
            if (!name.is_string()) throw std::runtime_error(catalogue.string() + ": $." + key + ": expected file names");
            // Names are relative to the catalogue's own folder, not to the working directory.
            files.push_back(catalogue.parent_path() / name.get<std::string>());
        }
    }
    return files;
}

// Where the level first appears in the catalogue, by file.
std::optional<int> CatalogueIndex(const std::vector<fs::path>& catalogue, const fs::path& file) {
    std::error_code ec;
    // Both sides are made canonical, so a relative path or one through a link still matches its
    // catalogue entry. The weak form also accepts paths that don't exist, and the error code keeps
    // it from throwing.
    const fs::path want = fs::weakly_canonical(file, ec);
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (fs::weakly_canonical(catalogue[i], ec) == want) return static_cast<int>(i);
    return std::nullopt;
}

// Gives a list of [x, y] pairs. Starting from array() makes an empty list print as [] and not as
// null.
nlohmann::json Cells(const std::vector<LevelFile::At>& cells) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& c : cells) a.push_back({c.x, c.y});
    return a;
}

}  // namespace

// Works in three stages: read every option, load the models, layout and catalogue that all levels
// share, then solve the files one by one. Mistakes in the first two stages end the run at once; a
// bad level file is only noted, and the others are still solved.
int main(int argc, char** argv) {
    fs::path assets = Commute::AssetLocation::Default();
    std::optional<fs::path> models;
    // Empty means not given, which differs from a given 0: --bases 0 really solves with no bases.
    std::optional<int> index, bases;
    // 0 stands for no bound given; the option itself accepts nothing below 1.
    size_t maxStates = 0;
    bool json = false, printTaps = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Reads the number after the current option. It captures `i` by reference and moves it on,
        // so the loop doesn't take the value for a level file. It prints its own message, so
        // callers only have to return.
        auto value = [&](long long lo, long long hi) -> std::optional<long long> {
            if (i + 1 >= argc) {
                std::cerr << "commute-solve: " << a << " needs a value\n";
                return std::nullopt;
            }
            auto v = WholeNumber(argv[++i], lo, hi);
            if (!v) std::cerr << "commute-solve: " << a << " needs a whole number from " << lo << " to " << hi << ", got '" << argv[i] << "'\n";
            return v;
        };
        if (a == "--index") {
            auto v = value(0, 100000);
            if (!v) return kBadInput;
            index = static_cast<int>(*v);
        } else if (a == "--bases") {
            auto v = value(0, 64);
            if (!v) return kBadInput;
            bases = static_cast<int>(*v);
        } else if (a == "--max-states") {
            auto v = value(1, 4'000'000'000LL);
            if (!v) return kBadInput;
            maxStates = static_cast<size_t>(*v);
        } else if (a == "--models" && i + 1 < argc) {
            models = fs::path(argv[++i]);
        } else if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--json") {
            json = true;
        } else if (a == "--print-taps") {
            printTaps = true;
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            // Help wins over whatever follows it, but a faulty option before it has already ended
            // the run.
            return kAllSolvable;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "commute-solve: unknown option " << a << " (see --help)\n";
            return kBadInput;
        } else {
            // Options and files may be mixed in any order, because nothing is loaded until the
            // loop is done.
            files.push_back(a);
        }
    }
    if (files.empty()) {
        std::cerr << kUsage;
        return kBadInput;
    }

    VehicleModels vehicleModels;
    BoardLayout layout;
    std::vector<fs::path> catalogue;
    try {
        // The default is built only now, so --assets affects it wherever it stood on the command
        // line, while --models overrides it.
        vehicleModels = VehicleModels::Load(models.value_or(assets / "Vehicles.json"));
        layout = BoardLayout::Load(assets / "Scenes" / "Game.json");
        catalogue = CatalogueFiles(assets / "Levels" / "catalogue.json");
    } catch (const std::exception& e) {
        std::cerr << "commute-solve: " << e.what() << "\n";
        // No level can be judged without these files, so this stops the run instead of skipping
        // on.
        return kBadInput;
    }
    // Kept in the order of the tray's bases; UsableBases works from these levels and the level's
    // index.
    std::vector<int> unlockLevels;
    for (const auto& b : layout.tray.bases) unlockLevels.push_back(b.unlockLevel);

    // These gather over all files and are weighed only at the end, so one result doesn't hide the
    // levels after it.
    bool bad = false, unsolvable = false, gaveUp = false;
    nlohmann::json report = nlohmann::json::array();
    for (const auto& f : files) {
        LevelFile level;
        try {
            level = LevelFile::Load(f);
        } catch (const std::exception& e) {
            std::cerr << "commute-solve: " << e.what() << "\n";
            bad = true;
            continue;
        }
        const std::string name = fs::path(f).stem().string();
        // An explicit --index applies to every file of the run; otherwise each file gets its own
        // place in the catalogue, or 0 when it isn't listed.
        const int at = index.value_or(CatalogueIndex(catalogue, f).value_or(0));
        LevelSolver::Options o;
        // --bases replaces only the number of bases; the index is still worked out, since the
        // output reports it.
        o.bases = bases.value_or(BoardRules::UsableBases(unlockLevels, at));
        o.tray = layout.tray;
        o.maxStates = maxStates;
        // Exploring and the 1000 playouts are requested only for --json, the one output that
        // prints dead ends, win rates and branching.
        o.explore = json;
        o.playouts = json ? 1000 : 0;
        LevelSolver::Result r;
        try {
            r = LevelSolver::Solve(level, vehicleModels, o);
        } catch (const std::exception& e) {
            std::cerr << "commute-solve: " << f << ": " << e.what() << "\n";
            bad = true;
            continue;
        }
        // Only a search that ran to its end proves a level unsolvable; giving up leaves the
        // question open and is counted apart.
        unsolvable = unsolvable || (!r.solvable && !r.gaveUp);
        gaveUp = gaveUp || r.gaveUp;
        const std::string verdict = r.solvable ? "solvable" : r.gaveUp ? "gave-up" : "unsolvable";
        // Used by the two text outputs. snprintf never writes past the array, so a very long file
        // name shortens the line.
        char summary[256];
        if (r.solvable)
            std::snprintf(summary, sizeof summary, "%s solvable taps=%zu states=%zu time_ms=%.1f index=%d bases=%d", name.c_str(),
                          r.taps.size(), r.states, r.seconds * 1000, at, o.bases);
        else if (r.gaveUp)
            std::snprintf(summary, sizeof summary, "%s GAVE UP after %zu states (no verdict) index=%d bases=%d", name.c_str(),
                          r.states, at, o.bases);
        else
            std::snprintf(summary, sizeof summary, "%s UNSOLVABLE states=%zu index=%d bases=%d", name.c_str(), r.states, at,
                          o.bases);
        if (json) {
            // The 0 only fills the variable: without a solution, the report writes null for the
            // difficulty and the band, so it can't be read as a very easy level.
            const double score = r.solvable ? LevelDifficulty::Score(LevelDifficulty::Of(r)) : 0;
            // "name" is the name stored in the level, while the text outputs use the file name
            // without its extension.
            report.push_back({{"file", f},
                              {"name", level.name},
                              {"index", at},
                              {"bases", o.bases},
                              {"verdict", verdict},
                              {"solvable", r.solvable},
                              {"minTaps", r.solvable ? nlohmann::json(r.taps.size()) : nlohmann::json(nullptr)},
                              {"taps", Cells(r.taps)},
                              {"states", r.states},
                              {"seconds", r.seconds},
                              {"statesPerSecond", r.seconds > 0 ? static_cast<double>(r.states) / r.seconds : 0.0},
                              {"winningFirstTaps", Cells(r.winningFirstTaps)},
                              {"losingFirstTaps", Cells(r.losingFirstTaps)},
                              {"deadEndRate", r.deadEndRate},
                              {"randomWinRate", r.randomWinRate},
                              {"meanBranching", r.meanBranching},
                              {"difficulty", r.solvable ? nlohmann::json(score) : nlohmann::json(nullptr)},
                              {"band", r.solvable ? nlohmann::json(LevelDifficulty::Bands()[LevelDifficulty::BandOf(score)].name)
                                                  : nlohmann::json(nullptr)}});
        } else if (printTaps) {
            // A script as it stands: everything but the taps is a comment.
            std::printf("# %s\n", summary);
            // Without a solution the script consists of the summary comment alone and holds no
            // taps.
            if (r.solvable) {
                std::printf("# play: commute --level %s --start-level %d --script THIS_FILE\n", f.c_str(), at);
                std::printf("# the level comes in behind its transition first\nwait 1\n");
                // Each tap once the board has come to rest, as the solver plays.
                for (const auto& t : r.taps) std::printf("tap-cell %d %d\nsettle\n", t.x, t.y);
            }
        } else {
            std::printf("%s\n", summary);
        }
    }
    // Printed once after the loop so that stdout holds a single document. Files that failed to
    // load or solve are missing from it and appear only on stderr.
    if (json) std::printf("%s\n", nlohmann::json{{"levels", report}}.dump(2).c_str());
    // The order is the ranking: with one unreadable file and one unsolvable level the exit code is
    // 2, and with one unsolvable level and one given up it is 1.
    if (bad) return kBadInput;
    if (unsolvable) return kSomeUnsolvable;
    return gaveUp ? kGaveUp : kAllSolvable;
}
