/*
 * Turns a recipe into JSON level text by trial. For each try a Builder draws from a generator
 * seeded by the run's seed and the try number, laying the grid, then the vehicles, the tunnels and
 * other mechanics, the colours and last the queues, because later stages read what earlier ones
 * stored. Generate parses and solves that text, and the first candidate inside the recipe's band
 * ends the search. The draws within a try form one shared sequence, so adding, removing or
 * reordering a draw changes the levels that existing seeds give.
 */
#include "Game/Scripts/Levels/LevelGenerator.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelSolver.h"

namespace {

using Json = nlohmann::ordered_json;
using Color = BlockColor;
using Type = VehicleType;

// splitmix64: our own generator, because the standard distributions may
// differ between library versions and the same seed must give the same file.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, count); the bias of the modulo is far below anything a level shows.
    int Below(int count) { return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count)); }
    // Fisher-Yates from the back: position i swaps with itself or an earlier one, so every order
    // can come up. Empty and one-element vectors are left alone and draw nothing.
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Below(i + 1)]);
    }
    // Removes the element it returns, so repeated calls never pick the same entry twice. The
    // vector must not be empty: Below(0) answers 0, and there would be no element 0 to read.
    template <class T>
    T Take(std::vector<T>& v) {
        const int i = Below(static_cast<int>(v.size()));
        T picked = v[i];
        v.erase(v.begin() + i);
        return picked;
    }

private:
    uint64_t state_;
};

// Cells trimmed off each side of body row `k` (0 = the row under the exits) of `n`.
int Trim(LevelRecipe::Shape shape, int k, int n, int columns) {
    switch (shape) {
        case LevelRecipe::Shape::Notched: return k == n - 1 && columns >= 4 ? 1 : 0;
        // Multiplying before dividing keeps the integer slope even. With 6 columns and n = 5 the
        // trims for k = 0 to 4 are 0, 0, 1, 1, 2, so the last row is 2 cells wide; an odd column
        // count ends at 3. The n < 2 case avoids dividing by zero.
        case LevelRecipe::Shape::Funnel: return n < 2 ? 0 : ((columns - 2) / 2) * k / (n - 1);
        // Only the middle band is narrowed: with n = 6, n / 3 is 2, so rows k = 2 and 3 lose a
        // cell on each side and the two rows above and below stay full.
        case LevelRecipe::Shape::Hourglass: return columns >= 4 && n >= 3 && k >= n / 3 && k < n - n / 3 ? 1 : 0;
        default: return 0;
    }
}

// A vehicle while the level is being built. Those waiting inside a tunnel use it too, with `at`
// set to the mouth's cell.
struct Placed {
    LevelFile::At at;
    Type type = Type::CAR;
    Color color = Color::WHITE;
    std::optional<Color> second;
    bool hidden = false;
    std::optional<LevelFile::At> link;
};

// The colour stays WHITE until PaintColours has run, so anything that reads colours must come
// after that.
Placed Make(LevelFile::At at, Type type) {
    Placed p;
    p.at = at;
    p.type = type;
    return p;
}

// Good for one Build only: vehicles and tunnels are appended and never cleared. The recipe,
// generator and models are held by reference and must outlive the builder.
class Builder {
public:
    Builder(const LevelRecipe& recipe, SeededRandom& rng, const VehicleModels& models)
        : R_(recipe), rng_(rng), models_(models) {}

    // A stage that cannot fit its pieces gives up the whole candidate, with no repair of what is
    // already placed; the caller moves on to another try with a fresh seed. Painting has to follow
    // the mechanics so that vehicles inside tunnels get colours too, and precede the queues, which
    // are filled from those colours.
    std::optional<Json> Build(int bases) {
        if (!LayBoard()) return std::nullopt;
        if (!PlaceVehicles()) return std::nullopt;
        if (!PlaceMechanics()) return std::nullopt;
        PaintColours();
        if (!FillQueues()) return std::nullopt;
        return Write(bases);
    }

private:
    char& At(LevelFile::At a) { return grid_[a.y][a.x]; }
    // True for body cells a vehicle may stand on, including tunnel mouths and breaking cells. Row
    // 0 holds the exits and is left out on purpose. The bounds are tested before the grid is read,
    // so callers may pass neighbours that lie off the board.
    bool Open(LevelFile::At a) const {
        return a.y >= 1 && a.y < R_.rows && a.x >= 0 && a.x < R_.columns && grid_[a.y][a.x] != ' ' &&
               grid_[a.y][a.x] != '#';
    }
    bool Taken(LevelFile::At a) const {
        for (const auto& v : vehicles_)
            if (v.at == a) return true;
        return false;
    }

    // The exit row on top, the body below it in the recipe's shape, and the
    // obstacles placed where every open cell still reaches an exit.
    bool LayBoard() {
        // Chosen once, outside the attempts, so a retry changes only where the obstacles fall.
        const LevelRecipe::Shape shape =
            R_.shape == LevelRecipe::Shape::Any ? static_cast<LevelRecipe::Shape>(rng_.Below(4)) : R_.shape;
        for (int attempt = 0; attempt < 20; ++attempt) {
            grid_.assign(R_.rows, std::string(R_.columns, '.'));
            grid_[0] = std::string(R_.columns, 'E');
            std::vector<LevelFile::At> body;
            for (int y = 1; y < R_.rows; ++y) {
                const int trim = Trim(shape, y - 1, R_.rows - 1, R_.columns);
                for (int x = 0; x < R_.columns; ++x) {
                    if (x < trim || x >= R_.columns - trim) grid_[y][x] = ' ';
                    else body.push_back({x, y});
                }
            }
            // Taking the cell out of `body` keeps two obstacles off one cell and leaves `body` as
            // the list of cells still usable.
            for (int i = 0; i < R_.obstacles && !body.empty(); ++i) At(rng_.Take(body)) = '#';
            // Another attempt would not help here: shape and obstacle count are fixed, so `body`
            // ends at the same size each time.
            if (static_cast<int>(body.size()) < R_.VehicleCount()) return false;
            if (AllReachExits()) return true;
        }
        return false;
    }

    // Flood fill from all the exits at once, moving in the four directions through open cells. It
    // looks at the terrain only, since vehicles are not placed yet; an open cell left unseen is
    // walled in by obstacles or blanks.
    bool AllReachExits() const {
        std::vector<std::string> seen(R_.rows, std::string(R_.columns, 0));
        std::vector<LevelFile::At> todo;
        for (int x = 0; x < R_.columns; ++x) todo.push_back({x, 0}), seen[0][x] = 1;
        while (!todo.empty()) {
            const LevelFile::At c = todo.back();
            todo.pop_back();
            for (const LevelFile::At d : {LevelFile::At{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const LevelFile::At n{c.x + d.x, c.y + d.y};
                if (Open(n) && !seen[n.y][n.x]) seen[n.y][n.x] = 1, todo.push_back(n);
            }
        }
        for (int y = 1; y < R_.rows; ++y)
            for (int x = 0; x < R_.columns; ++x)
                if (Open({x, y}) && !seen[y][x]) return false;
        return true;
    }

    std::vector<LevelFile::At> FreeCells() const {
        std::vector<LevelFile::At> free;
        for (int y = 1; y < R_.rows; ++y)
            for (int x = 0; x < R_.columns; ++x)
                if (Open({x, y}) && !Taken({x, y})) free.push_back({x, y});
        return free;
    }

    // Pairs go first because they need two free cells next to each other, which single vehicles
    // could use up. The pool is shuffled, so taking types from its back is a random choice; it
    // must hold at least two vehicles for each pair.
    bool PlaceVehicles() {
        std::vector<Type> pool;
        for (int t = 0; t < kVehicleTypeCount; ++t)
            for (int i = 0; i < R_.vehicles[t]; ++i) pool.push_back(static_cast<Type>(t));
        rng_.Shuffle(pool);
        // Copied before the pairs shrink the pool, and with repeats kept, so tunnel vehicles are
        // later drawn in the recipe's proportions: three of one type and one of another give the
        // first type a 3 in 4 chance.
        modelsUsed_ = pool;
        // Partners side by side, as players read a pair best.
        for (int p = 0; p < R_.linkedPairs; ++p) {
            // A spot is the left cell of a free pair. The list is rebuilt for each pair because
            // the previous one has taken two cells.
            std::vector<LevelFile::At> spots;
            for (const auto& c : FreeCells())
                if (Open({c.x + 1, c.y}) && !Taken({c.x + 1, c.y})) spots.push_back(c);
            if (spots.empty()) return false;
            const LevelFile::At a = rng_.Take(spots), b{a.x + 1, a.y};
            Placed left = Make(a, pool.back()), right = Make(b, pool[pool.size() - 2]);
            pool.resize(pool.size() - 2);
            left.link = b;
            right.link = a;
            vehicles_.push_back(left);
            vehicles_.push_back(right);
        }
        for (const Type t : pool) {
            std::vector<LevelFile::At> free = FreeCells();
            if (free.empty()) return false;
            vehicles_.push_back(Make(rng_.Take(free), t));
        }
        return true;
    }

    // Gives indices into `vehicles_`, with no repeats, and fewer than `count` when too few
    // vehicles fit. A caller that needs the full number has to check the size, as the tunnels do;
    // covering and second colours settle for what there is.
    std::vector<int> Pick(int count, bool (*fits)(const Placed&)) {
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(vehicles_.size()); ++i)
            if (fits(vehicles_[i])) candidates.push_back(i);
        std::vector<int> picked;
        for (int i = 0; i < count && !candidates.empty(); ++i) picked.push_back(rng_.Take(candidates));
        return picked;
    }

    bool PlaceMechanics() {
        // A tunnel's mouth holds one of the vehicles that stand alone; those
        // waiting inside are of the models the recipe uses.
        const auto mouths = Pick(R_.tunnels, [](const Placed& v) { return !v.link; });
        if (static_cast<int>(mouths.size()) < R_.tunnels) return false;
        for (int i : mouths) {
            // Marked before the plain cells are gathered, which keeps breaking cells off the
            // tunnel mouths. The mouth's vehicle itself stays in `vehicles_`.
            At(vehicles_[i].at) = 'T';
            std::vector<Placed> inside;
            for (int k = 0; k < R_.tunnelVehicles; ++k)
                inside.push_back(Make(vehicles_[i].at, modelsUsed_[rng_.Below(static_cast<int>(modelsUsed_.size()))]));
            tunnels_.push_back({vehicles_[i].at, inside});
        }
        // Vehicles do not matter here, only the grid's character, so a breaking cell may lie under
        // a vehicle.
        std::vector<LevelFile::At> plain;
        for (int y = 1; y < R_.rows; ++y)
            for (int x = 0; x < R_.columns; ++x)
                if (grid_[y][x] == '.') plain.push_back({x, y});
        if (static_cast<int>(plain.size()) < R_.breaking) return false;
        for (int i = 0; i < R_.breaking; ++i) At(rng_.Take(plain)) = 'B';
        for (int i : Pick(R_.covered, [](const Placed&) { return true; })) vehicles_[i].hidden = true;
        return true;
    }

    // Every colour on at least one vehicle when there are vehicles enough,
    // then the second colours on vehicles with two seats or more.
    void PaintColours() {
        palette_ = R_.colors;
        if (palette_.empty()) {
            std::vector<Color> all;
            for (int c = 0; c < kBlockColorCount; ++c) all.push_back(static_cast<Color>(c));
            for (int i = 0; i < R_.colorCount; ++i) palette_.push_back(rng_.Take(all));
        }
        // These point into `vehicles_` and the tunnels' lists, so neither may grow while they are
        // in use.
        std::vector<Placed*> every;
        for (auto& v : vehicles_) every.push_back(&v);
        for (auto& t : tunnels_)
            for (auto& v : t.second) every.push_back(&v);
        rng_.Shuffle(every);
        // Dealing the palette round the shuffled vehicles keeps the counts within one of each
        // other: 7 vehicles and 3 colours give 3, 2 and 2.
        for (size_t i = 0; i < every.size(); ++i) every[i]->color = palette_[i % palette_.size()];
        // Picks from the board's vehicles only, so those waiting in tunnels keep a single colour.
        const auto twoColour = Pick(R_.twoColour, [](const Placed&) { return true; });
        for (int i : twoColour) {
            std::vector<Color> others;
            for (Color c : palette_)
                if (c != vehicles_[i].color) others.push_back(c);
            vehicles_[i].second = others[rng_.Below(static_cast<int>(others.size()))];
        }
    }

    // Seats become passengers of their colours, in runs that are shuffled
    // and dealt to the queues, so each colour has exactly its seats.
    bool FillQueues() {
        std::vector<std::vector<Color>> runs;
        auto seats = [&](const Placed& v) {
            const int capacity = models_.Of(v.type).capacity;
            // With a second colour each of the two gets at least one seat: a capacity of 4 gives
            // the first colour 1 to 3 seats and the second the rest. Without one, the first takes
            // them all and the second share is 0, which adds no run.
            const int first = v.second && capacity > 1 ? 1 + rng_.Below(capacity - 1) : capacity;
            for (auto [color, count] : {std::pair{v.color, first}, std::pair{v.second.value_or(v.color), capacity - first}}) {
                while (count > 0) {
                    // A run is 1 to `count` long, so 6 seats might become runs of 4, 1 and 1.
                    // Being at least 1, it lets the loop end with the seats used up exactly.
                    const int run = 1 + rng_.Below(count);
                    runs.emplace_back(run, color);
                    count -= run;
                }
            }
        };
        for (const auto& v : vehicles_) seats(v);
        for (const auto& t : tunnels_)
            for (const auto& v : t.second) seats(v);
        if (static_cast<int>(runs.size()) < R_.queueCount) return false;
        rng_.Shuffle(runs);
        queues_.assign(R_.queueCount, {});
        for (size_t i = 0; i < runs.size(); ++i) {
            // The first runs go one to each queue so that none stays empty, which is why fewer
            // runs than queues was refused above. The rest land on random queues.
            auto& q = queues_[i < queues_.size() ? i : rng_.Below(R_.queueCount)];
            q.insert(q.end(), runs[i].begin(), runs[i].end());
        }
        for (const auto& q : queues_)
            if (static_cast<int>(q.size()) > LevelFile::kMaxPassengersPerQueue) return false;
        return true;
    }

    // Shared by board and tunnel vehicles. Optional keys are written only when they apply, and the
    // ordered JSON type keeps them in the order they are assigned.
    static Json Look(const Placed& v) {
        Json j;
        j["type"] = VehicleTypeName(v.type);
        j["color"] = BlockColorName(v.color);
        if (v.second) j["second"] = BlockColorName(*v.second);
        if (v.hidden) j["hidden"] = true;
        return j;
    }

    Json Write(int bases) const {
        Json level;
        level["name"] = R_.name;
        level["type"] = LevelTypeName(R_.type);
        // With spare moves the budget depends on the solution's length, so -1 stands here until
        // Generate has solved the level and overwrites it.
        level["moves"] = R_.moves.value_or(-1);
        level["movesEnabled"] = R_.moves.has_value() || R_.spareMoves.has_value();
        level["movesUnlimited"] = false;
        level["unlockedBases"] = bases;
        if (!R_.goals.empty()) {
            Json goals = Json::array();
            // Goal types count from 0 in memory and from 1 in the file, so type 0 is written as
            // "Type1".
            for (const auto& g : R_.goals) goals.push_back({{"type", "Type" + std::to_string(g.type + 1)}, {"amount", g.amount}});
            level["goals"] = goals;
            level["totalGoals"] = R_.goals.size();
        }
        Json rows = Json::array();
        for (std::string row : grid_) {
            // Only trailing blanks are dropped; leading ones must stay, or the cells after them
            // would shift to other columns. In a row of nothing but blanks the search gives npos,
            // and adding 1 wraps to 0, which erases the row whole.
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
        }
        level["rows"] = rows;
        Json vehicles = Json::array();
        // In row order, as designers read a board.
        std::vector<Placed> sorted = vehicles_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Placed& a, const Placed& b) { return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x; });
        for (const auto& v : sorted) {
            Json j;
            j["at"] = {v.at.x, v.at.y};
            const Json look = Look(v);
            for (const auto& [k, value] : look.items()) j[k] = value;
            // One side of a pair names the other; the loader links both.
            if (v.link && v.link->x > v.at.x) j["link"] = {v.link->x, v.link->y};
            vehicles.push_back(j);
        }
        level["vehicles"] = vehicles;
        if (!tunnels_.empty()) {
            Json tunnels = Json::array();
            for (const auto& [at, inside] : tunnels_) {
                Json waiting = Json::array();
                for (const auto& v : inside) waiting.push_back(Look(v));
                tunnels.push_back({{"at", {at.x, at.y}}, {"vehicles", waiting}});
            }
            level["tunnels"] = tunnels;
        }
        Json queues = Json::array();
        for (const auto& q : queues_) {
            Json passengers = Json::array();
            for (Color c : q) passengers.push_back(BlockColorName(c));
            queues.push_back({{"passengers", passengers}, {"length", R_.queueLength}});
        }
        level["queues"] = queues;
        return level;
    }

    const LevelRecipe& R_;
    SeededRandom& rng_;
    const VehicleModels& models_;
    std::vector<std::string> grid_;
    std::vector<Type> modelsUsed_;
    std::vector<Placed> vehicles_;
    std::vector<std::pair<LevelFile::At, std::vector<Placed>>> tunnels_;
    std::vector<Color> palette_;
    std::vector<std::vector<Color>> queues_;
};

// The file as a designer edits it: one line a field, a row, a vehicle, a queue.
std::string Text(const Json& level) {
    std::string out = "{\n";
    bool first = true;
    for (const auto& [key, value] : level.items()) {
        out += (first ? "" : ",\n") + std::string("  ") + Json(key).dump() + ": ";
        first = false;
        // Only non-empty arrays are spread out, one element a line. Goals, plain values and empty
        // arrays stay on the key's own line.
        if (value.is_array() && !value.empty() && key != "goals") {
            out += "[\n";
            for (size_t i = 0; i < value.size(); ++i) out += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
            out += "  ]";
        } else {
            out += value.dump();
        }
    }
    return out + "\n}\n";
}

// Multiplying by an odd constant gives different tries different values, and the mixing step maps
// distinct inputs to distinct outputs, so two tries of a run never share a seed. The + 1 keeps try
// 0 from using the run's seed unchanged.
uint64_t TrySeed(uint64_t seed, int tryIndex) {
    SeededRandom mix(seed ^ (0xD1B54A32D192ED03ull * static_cast<uint64_t>(tryIndex + 1)));
    return mix.Next();
}

std::optional<Json> Build(const LevelRecipe& recipe, uint64_t seed, int tryIndex, const VehicleModels& models, int bases) {
    SeededRandom rng(TrySeed(seed, tryIndex));
    return Builder(recipe, rng, models).Build(bases);
}

}  // namespace

// Uses the same Build as Generate, so with the same bases a try can be reproduced by its number
// alone, without running those before it.
std::optional<std::string> LevelGenerator::Candidate(const LevelRecipe& recipe, uint64_t seed, int tryIndex,
                                                     const VehicleModels& models, int bases) {
    auto level = Build(recipe, seed, tryIndex, models, bases);
    if (!level) return std::nullopt;
    return Text(*level);
}

// A range the recipe leaves unset accepts any value, so an empty band lets every solvable
// candidate through.
bool LevelGenerator::InBand(const LevelRecipe& r, const LevelDifficulty::Metrics& m, double score) {
    auto holds = [](const std::optional<LevelDifficulty::Range>& range, double v) { return !range || range->Holds(v); };
    return holds(r.score, score) && holds(r.minTaps, m.minTaps) && holds(r.randomWinRate, m.randomWinRate) &&
           holds(r.deadEndRate, m.deadEndRate) && holds(r.meanBranching, m.meanBranching);
}

LevelGenerator::Result LevelGenerator::Generate(const LevelRecipe& recipe, uint64_t seed, const VehicleModels& models,
                                                const Options& options) {
    std::vector<int> unlockLevels;
    for (const auto& b : options.tray.bases) unlockLevels.push_back(b.unlockLevel);
    Result result;
    result.bases = BoardRules::UsableBases(unlockLevels, recipe.index);
    // Start values that the first solvable candidate replaces. When no candidate was solvable they
    // remain, and do not mean real scores.
    result.lowestScore = std::numeric_limits<double>::max();
    result.highestScore = std::numeric_limits<double>::lowest();

    LevelSolver::Options solve;
    solve.bases = result.bases;
    solve.tray = options.tray;
    solve.maxStates = options.maxStates;
    // Needed for the check below, which passes over any candidate that was not explored whole.
    solve.explore = true;
    solve.playouts = 1000;
    for (int t = 0; t < options.tries; ++t) {
        std::optional<Json> level = Build(recipe, seed, t, models, result.bases);
        if (!level) {
            ++result.unbuilt;
            continue;
        }
        // The game's own loader is the judge of a valid file; a refusal here
        // is a fault of the generator, and the error says so.
        const std::string name = recipe.name + ".json";
        LevelSolver::Result r = LevelSolver::Solve(LevelFile::Parse(Text(*level), name), models, solve);
        if (r.solvable && recipe.spareMoves) {
            (*level)["moves"] = static_cast<int>(r.taps.size()) + *recipe.spareMoves;
            r = LevelSolver::Solve(LevelFile::Parse(Text(*level), name), models, solve);
        }
        // A candidate whose exploring stopped at the bound has a verdict but
        // no exact figures, so it cannot be judged against the band.
        if (r.gaveUp || !r.exploredWhole) {
            ++result.gaveUp;
            continue;
        }
        if (!r.solvable) {
            ++result.unsolvable;
            continue;
        }
        const LevelDifficulty::Metrics m = LevelDifficulty::Of(r);
        const double score = LevelDifficulty::Score(m);
        result.lowestScore = std::min(result.lowestScore, score);
        result.highestScore = std::max(result.highestScore, score);
        if (!InBand(recipe, m, score)) {
            ++result.outsideBand;
            continue;
        }
        result.found = true;
        result.tryIndex = t;
        // Written out again from the JSON, so it includes the move budget set after the first
        // solve.
        result.levelText = Text(*level);
        result.metrics = m;
        result.score = score;
        return result;
    }
    return result;
}
