/*
 * Turns the JSON text of a recipe into a LevelRecipe, stopping at the first value that does not
 * hold. Load reads the file and passes its text to Parse, which does all the checking. Parse works
 * in a fixed order because later limits come from earlier results: the board size bounds the
 * obstacles, the cells left over bound the vehicles, and the vehicle total bounds the mechanics.
 * The code relies on Fail not returning, as it uses the checked value straight after.
 */
#include "Game/Scripts/Levels/LevelRecipe.h"

#include <fstream>
#include <numeric>
#include <sstream>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/JsonText.h"
#include "Engine/Platform/Resources.h"

using Engine::JsonReader;

namespace {

// Matched by exact spelling in Parse. A new shape needs a row here and a mention in the message
// there, which lists the names by hand.
constexpr std::pair<std::string_view, LevelRecipe::Shape> kShapes[] = {
    {"rectangle", LevelRecipe::Shape::Rectangle}, {"notched", LevelRecipe::Shape::Notched},
    {"funnel", LevelRecipe::Shape::Funnel},       {"hourglass", LevelRecipe::Shape::Hourglass},
    {"any", LevelRecipe::Shape::Any},
};

// An absent key comes back as nullopt, not as a default, so Parse can tell whether budget or spare
// was given.
std::optional<int> OptionalIn(const JsonReader& r, std::string_view key, int lo, int hi) {
    if (auto v = r.Optional(key)) return v->IntIn(lo, hi);
    return std::nullopt;
}

int IntIn(const JsonReader& r, std::string_view key, int fallback, int lo, int hi) {
    return OptionalIn(r, key, lo, hi).value_or(fallback);
}

BlockColor Color(const JsonReader& r) {
    // The string test comes first because get<std::string> on another JSON type throws the
    // library's own error, which would not name the recipe file.
    auto c = r.node().is_string() ? ParseBlockColor(r.node().get<std::string>()) : std::nullopt;
    if (!c) r.Fail("a colour name (WHITE, YELLOW, ..., BLACK)");
    return *c;
}

// nullopt means the recipe sets no limit on that figure. Equal ends pass, so [3, 3] asks for
// exactly 3.
std::optional<LevelDifficulty::Range> RangeOf(const JsonReader& parent, std::string_view key, double lo, double hi) {
    auto r = parent.Optional(key);
    if (!r) return std::nullopt;
    const std::string what = "[LOW, HIGH] with LOW <= HIGH, each from " + std::to_string(static_cast<int>(lo)) +
                             " to " + std::to_string(static_cast<int>(hi));
    if (!r->node().is_array() || r->Size() != 2) r->Fail(what);
    const double a = (*r)[0].FloatIn(static_cast<float>(lo), static_cast<float>(hi));
    const double b = (*r)[1].FloatIn(static_cast<float>(lo), static_cast<float>(hi));
    if (a > b) r->Fail(what);
    return LevelDifficulty::Range{a, b};
}

}  // namespace

int LevelRecipe::VehicleCount() const { return std::accumulate(vehicles.begin(), vehicles.end(), 0); }

LevelRecipe LevelRecipe::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Engine::ResourceError(path.string() + ": $: expected a readable recipe file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

LevelRecipe LevelRecipe::Parse(std::string_view text, const std::string& fileName) {
    Engine::JsonText::Failure failure;
    const std::optional<nlohmann::json> doc = Engine::JsonText::Parse(text, failure);
    if (!doc) throw Engine::ResourceError(fileName + ": " + failure.Text());
    const JsonReader root(*doc, fileName, "$");
    root.ExpectFields({"name", "type", "board", "vehicles", "colors", "mechanics", "queues", "moves", "goals", "index",
                       "band"});

    LevelRecipe R;
    // Without a name the file's stem serves: levels/gate.json is called gate.
    R.name = root.Has("name") ? root["name"].String() : std::filesystem::path(fileName).stem().string();
    if (auto t = root.Optional("type")) {
        auto type = t->node().is_string() ? ParseLevelType(t->String()) : std::nullopt;
        if (!type || (*type != LevelType::Common && *type != LevelType::Bonus && *type != LevelType::Boss))
            t->Fail("a level type (Common, Bonus, Boss)");
        R.type = *type;
    }

    const JsonReader board = root["board"];
    board.ExpectFields({"columns", "rows", "shape", "obstacles"});
    R.columns = board["columns"].IntIn(kMinSide, kMaxSide);
    R.rows = board["rows"].IntIn(kMinSide, kMaxSide);
    if (auto s = board.Optional("shape")) {
        bool known = false;
        for (const auto& [name, shape] : kShapes)
            if (s->node().is_string() && s->String() == name) R.shape = shape, known = true;
        if (!known) s->Fail("a board shape (rectangle, notched, funnel, hourglass, any)");
    }
    // Below the exit row.
    const int cells = R.columns * (R.rows - 1);
    // A quarter of the cells, rounded down: a 5 by 5 board has 20 cells below the exit row and
    // takes up to 5 obstacles, while a 2 by 2 board has 2 and takes none.
    R.obstacles = IntIn(board, "obstacles", 0, 0, cells / 4);

    const JsonReader vehicles = root["vehicles"];
    vehicles.ExpectFields({"PLANE", "CAR", "HELICOPTER", "BIKE", "BUS"});
    // The keys come from VehicleTypeName, so its names have to agree with the list above. Each
    // model is bounded alone here; the total is checked below.
    for (int t = 0; t < kVehicleTypeCount; ++t)
        R.vehicles[t] = IntIn(vehicles, VehicleTypeName(static_cast<VehicleType>(t)), 0, 0, kMaxVehicles);
    const int count = R.VehicleCount();
    if (count < 1 || count > kMaxVehicles)
        vehicles.Fail("from 1 to " + std::to_string(kMaxVehicles) + " vehicles in all");
    // Each vehicle needs a cell of its own: with 20 cells and 5 obstacles, 16 vehicles fail
    // although the general limit is 40.
    if (count > cells - R.obstacles)
        vehicles.Fail("no more vehicles than the " + std::to_string(cells - R.obstacles) +
                      " cells below the exit row that are not obstacles");

    const JsonReader colors = root["colors"];
    // A number leaves colors empty and sets just the count; a list fixes the colours, and the
    // count follows from it. Either way colorCount is set for the checks below.
    if (colors.node().is_number()) {
        R.colorCount = colors.IntIn(1, kBlockColorCount);
    } else {
        if (!colors.node().is_array() || colors.Size() < 1 || colors.Size() > kBlockColorCount)
            colors.Fail("a list of 1 to 14 colour names, or how many colours to draw (1 to 14)");
        for (size_t i = 0; i < colors.Size(); ++i) {
            const auto c = Color(colors[i]);
            // The error points at the repeat, not at the first use: in [WHITE, BLACK, WHITE] at
            // index 2.
            for (auto seen : R.colors)
                if (seen == c) colors[i].Fail("a colour not listed before");
            R.colors.push_back(c);
        }
        R.colorCount = static_cast<int>(R.colors.size());
    }

    if (auto m = root.Optional("mechanics")) {
        m->ExpectFields({"twoColour", "covered", "tunnels", "tunnelVehicles", "breaking", "linkedPairs"});
        R.twoColour = IntIn(*m, "twoColour", 0, 0, count);
        // A count above 0 can only have come from the recipe, since the fallback is 0, so the key
        // is there to be named in the error.
        if (R.twoColour > 0 && R.colorCount < 2) (*m)["twoColour"].Fail("0 with only one colour");
        R.covered = IntIn(*m, "covered", 0, 0, count);
        R.tunnels = IntIn(*m, "tunnels", 0, 0, std::min(kMaxTunnels, count));
        R.tunnelVehicles = IntIn(*m, "tunnelVehicles", 1, 1, kMaxTunnelVehicles);
        R.breaking = IntIn(*m, "breaking", 0, 0, cells - R.obstacles);
        // A pair takes two vehicles, so 7 vehicles allow 3 pairs.
        R.linkedPairs = IntIn(*m, "linkedPairs", 0, 0, count / 2);
    }

    if (auto q = root.Optional("queues")) {
        q->ExpectFields({"count", "length"});
        R.queueCount = IntIn(*q, "count", 1, 1, LevelFile::kMaxQueues);
        R.queueLength = IntIn(*q, "length", 4, 1, LevelFile::kMaxQueueLength);
    }

    if (auto m = root.Optional("moves")) {
        m->ExpectFields({"budget", "spare"});
        R.moves = OptionalIn(*m, "budget", 1, LevelFile::kMaxCount);
        R.spareMoves = OptionalIn(*m, "spare", 0, kMaxSpareMoves);
        // Equal flags mean both or neither. An empty moves object therefore fails, while leaving
        // moves out altogether means no budget.
        if (R.moves.has_value() == R.spareMoves.has_value()) m->Fail("exactly one of budget and spare");
    }

    if (auto g = root.Optional("goals")) {
        if (!g->node().is_array() || g->Size() > kMaxGoals) g->Fail("a list of at most 8 goals");
        for (size_t i = 0; i < g->Size(); ++i) {
            const JsonReader goal = (*g)[i];
            goal.ExpectFields({"type", "amount"});
            const JsonReader type = goal["type"];
            LevelFile::Goal out;
            const std::string name = type.node().is_string() ? type.String() : "";
            // LevelTemplate casts these numbers to LevelGoal::GoalType, so both sides have to keep
            // the same order.
            if (name == "Type1") out.type = 0;
            else if (name == "Type2") out.type = 1;
            else if (name == "Type3") out.type = 2;
            else type.Fail("a goal type (Type1, Type2, Type3)");
            out.amount = goal["amount"].IntIn(1, LevelFile::kMaxCount);
            R.goals.push_back(out);
        }
    }

    R.index = IntIn(root, "index", 0, 0, kMaxIndex);

    const JsonReader band = root["band"];
    if (band.node().is_string()) {
        // A named band sets the score range alone; the other four figures stay without a limit.
        R.score = LevelDifficulty::Band(band.String());
        if (!R.score) band.Fail("a band name (easy, medium, hard, expert) or an object of ranges");
    } else {
        band.ExpectFields({"score", "minTaps", "randomWinRate", "deadEndRate", "meanBranching"});
        R.score = RangeOf(band, "score", 0, 100);
        R.minTaps = RangeOf(band, "minTaps", 0, 1000);
        R.randomWinRate = RangeOf(band, "randomWinRate", 0, 1);
        R.deadEndRate = RangeOf(band, "deadEndRate", 0, 1);
        R.meanBranching = RangeOf(band, "meanBranching", 0, 1000);
    }
    return R;
}
