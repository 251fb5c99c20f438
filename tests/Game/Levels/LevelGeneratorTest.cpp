// The level generator as designers rely on it: one seed, one file; every
// candidate loads, balances its colours and holds what the recipe asked for;
// the kept level's figures really fall inside the band; and a recipe that is
// wrong is refused with its file and JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "Engine/Platform/Resources.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "Game/Scripts/Levels/LevelDifficulty.h"
#include "Game/Scripts/Levels/LevelFile.h"
#include "Game/Scripts/Levels/LevelGenerator.h"
#include "Game/Scripts/Levels/LevelRecipe.h"
#include "Game/Scripts/Levels/LevelSolver.h"
#include "Game/Scripts/Levels/VehicleModels.h"

namespace {

namespace fs = std::filesystem;
using Color = BlockColor;

const fs::path kAssets = COMMUTE_DEFAULT_ASSETS;
const fs::path kRecipes = fs::path(COMMUTE_FIXTURES_DIR) / "recipes";

// Vehicle figures and the tray layout are read from the shipped assets, so these tests follow
// edits to Vehicles.json and Game.json. A test builds its own Fixture, so one that changes the
// options does not affect the others.
struct Fixture {
    VehicleModels models = VehicleModels::Load(kAssets / "Vehicles.json");
    LevelGenerator::Options options;
    Fixture() { options.tray = BoardLayout::Load(kAssets / "Scenes" / "Game.json").tray; }
};

TEST(LevelGeneratorTest, TheSameSeedGivesTheSameFile) {
    const Fixture f;
    const LevelRecipe recipe = LevelRecipe::Load(kRecipes / "rush-hour-mix.json");
    const auto a = LevelGenerator::Generate(recipe, 7, f.models, f.options);
    const auto b = LevelGenerator::Generate(recipe, 7, f.models, f.options);
    const auto c = LevelGenerator::Generate(recipe, 8, f.models, f.options);
    // Both searches must have found a level first: an unsuccessful one leaves levelText empty, and
    // comparing texts would then prove little. The second result needs no check of its own, since
    // it is compared with the first.
    ASSERT_TRUE(a.found && c.found);
    EXPECT_EQ(a.levelText, b.levelText);
    EXPECT_EQ(a.tryIndex, b.tryIndex);
    EXPECT_NE(a.levelText, c.levelText);
}

// The drafts kept under tests/fixtures/levels were written by the generator
// on the machine that made them: the same recipe and seed must give them
// byte for byte on every other machine and compiler. A deliberate change to
// the generator rewrites them:
//   commute-levelgen --recipe tests/fixtures/recipes/side-streets.json --seed 1 \
//     --out tests/fixtures/levels/generated_side_streets.json   (rush-hour-mix: --seed 5)
TEST(LevelGeneratorTest, TheDraftsOnFileComeOutAgain) {
    const Fixture f;
    const fs::path levels = fs::path(COMMUTE_FIXTURES_DIR) / "levels";
    for (const auto& [recipe, seed, level] : {std::tuple{"side-streets.json", 1, "generated_side_streets.json"},
                                              std::tuple{"rush-hour-mix.json", 5, "generated_rush_hour_mix.json"}}) {
        const auto g = LevelGenerator::Generate(LevelRecipe::Load(kRecipes / recipe), seed, f.models, f.options);
        ASSERT_TRUE(g.found) << recipe;
        // Binary mode keeps line endings untranslated, as the comparison is byte for byte. If the
        // file cannot be opened, nothing is copied and the empty string fails the comparison.
        std::ifstream in(levels / level, std::ios::binary);
        std::stringstream onFile;
        onFile << in.rdbuf();
        EXPECT_EQ(g.levelText, onFile.str()) << level;
    }
}

// Generate returns only the level it kept. Calling Candidate for tries 0 to 39 of seed 3 also
// checks levels that a band would have turned down.
TEST(LevelGeneratorTest, EveryCandidateLoadsBalancesAndHoldsTheRecipe) {
    const Fixture f;
    const LevelRecipe recipe = LevelRecipe::Load(kRecipes / "rush-hour-mix.json");
    int built = 0;
    for (int t = 0; t < 40; ++t) {
        const auto text = LevelGenerator::Candidate(recipe, 3, t, f.models, 6);
        // A try may yield no level. That is no failure here, but the check on built after the loop
        // wants at least 31 of the 40 to give one.
        if (!text) continue;
        ++built;
        const LevelFile L = LevelFile::Parse(*text, "candidate.json");  // throws on anything the game refuses
        SCOPED_TRACE("try " + std::to_string(t) + "\n" + *text);

        // Seats against passengers, colour by colour: single-colour vehicles
        // need at least their seats, and no colour has more passengers than
        // the seats that take it.
        std::map<Color, int> passengers, ownSeats, openSeats;
        int seats = 0, people = 0;
        // A two-colour vehicle adds its capacity to both of its colours in openSeats but only once
        // to seats. With a capacity of 3, RED with YELLOW gives 3 open seats to either colour, no
        // own seats, and 3 to the total.
        auto count = [&](const LevelFile::VehicleLook& v) {
            const int capacity = f.models.Of(v.type).capacity;
            seats += capacity;
            openSeats[v.color] += capacity;
            if (v.second) openSeats[*v.second] += capacity;
            else ownSeats[v.color] += capacity;
        };
        for (const auto& v : L.vehicles) count(v);
        for (const auto& tunnel : L.tunnels)
            for (const auto& v : tunnel.vehicles) count(v);
        for (const auto& q : L.queues)
            for (Color c : q.passengers) ++passengers[c], ++people;
        // The exact total is needed beside the bounds per colour: two-colour seats count twice in
        // openSeats, so the upper bounds alone would let in more passengers than there are seats.
        EXPECT_EQ(seats, people);
        for (const auto& [c, n] : passengers) {
            EXPECT_GE(n, ownSeats[c]);
            EXPECT_LE(n, openSeats[c]);
        }
        // The loop above visits only colours that have passengers. This one goes the other way and
        // catches a colour with seats of its own and nobody waiting, where passengers[c] reads as
        // 0.
        for (const auto& [c, n] : ownSeats) EXPECT_GE(passengers[c], n);
        EXPECT_LE(passengers.size(), 4u);

        int hidden = 0, twoColour = 0, links = 0, breaking = 0, obstacles = 0, exits = 0;
        std::map<VehicleType, int> models;
        // Only vehicles on the board at the start are tallied here. Those in the tunnel are
        // checked apart below, so the five cars and one bus do not include them.
        for (const auto& v : L.vehicles) {
            hidden += v.hidden;
            twoColour += v.second.has_value();
            links += v.link.has_value();
            ++models[v.type];
            if (v.link) {
                // Linked vehicles must be direct neighbours: cells (2, 1) and (2, 2) give 0 + 1 =
                // 1, while a diagonal pair gives 2 and fails.
                EXPECT_EQ(std::abs(v.link->x - v.at.x) + std::abs(v.link->y - v.at.y), 1);
            }
        }
        for (const auto& c : L.cells) {
            breaking += c.breaking;
            obstacles += c.obstacle;
            exits += c.exit;
            if (c.exit) {
                EXPECT_EQ(c.at.y, 0);
            }
        }
        // These figures are written out for rush-hour-mix.json rather than read from the recipe,
        // so a change to what that file asks for has to be carried over here.
        EXPECT_EQ(hidden, 2);
        EXPECT_EQ(twoColour, 1);
        EXPECT_EQ(links, 2);
        EXPECT_EQ(breaking, 2);
        EXPECT_EQ(obstacles, 2);
        EXPECT_EQ(exits, 6);
        EXPECT_EQ(L.rowCount, 6);
        EXPECT_EQ((models[VehicleType::CAR]), 5);
        EXPECT_EQ((models[VehicleType::BUS]), 1);
        ASSERT_EQ(L.tunnels.size(), 1u);
        EXPECT_EQ(L.tunnels[0].vehicles.size(), 2u);
        EXPECT_EQ(L.queues.size(), 3u);
        ASSERT_EQ(L.goals.size(), 1u);
        EXPECT_EQ(L.goals[0].amount, 8);
    }
    EXPECT_GT(built, 30);
}

TEST(LevelGeneratorTest, TheKeptLevelSolvesInsideTheBand) {
    const Fixture f;
    // Every example recipe the design guide points to.
    int recipes = 0;
    // Whatever lies in the recipes folder is loaded as a recipe, so a new example is covered
    // without being named here.
    for (const auto& entry : fs::directory_iterator(kRecipes)) {
        ++recipes;
        SCOPED_TRACE(entry.path().filename().string());
        const LevelRecipe recipe = LevelRecipe::Load(entry.path());
        const auto g = LevelGenerator::Generate(recipe, 11, f.models, f.options);
        ASSERT_TRUE(g.found);
        const LevelFile L = LevelFile::Parse(g.levelText, "kept.json");
        // The kept text is solved afresh, with the bases the generator reported and the tray it
        // was given. Other settings could lead to other figures, and the comparison with g.metrics
        // and g.score would mean nothing.
        LevelSolver::Options o;
        o.bases = g.bases;
        o.tray = f.options.tray;
        o.explore = true;
        o.playouts = 1000;
        const auto r = LevelSolver::Solve(L, f.models, o);
        ASSERT_TRUE(r.solvable);
        const auto m = LevelDifficulty::Of(r);
        EXPECT_EQ(m.minTaps, g.metrics.minTaps);
        EXPECT_DOUBLE_EQ(LevelDifficulty::Score(m), g.score);
        EXPECT_TRUE(LevelGenerator::InBand(recipe, m, g.score)) << g.score;
        if (recipe.spareMoves) {
            // The budget leaves the spare moves over the fewest taps without one.
            LevelFile free = L;
            // A budget of -1 lifts the limit, so this solve gives the true minimum. With 7 taps at
            // best and 2 spare moves, L.moves must be 9.
            free.moves = -1;
            EXPECT_EQ(L.moves, static_cast<int>(LevelSolver::Solve(free, f.models, o).taps.size()) + *recipe.spareMoves);
        }
    }
    // Without this an empty folder would pass, as the loop body would not run at all.
    EXPECT_GE(recipes, 4);
}

TEST(LevelGeneratorTest, ABandNoCandidateReachesIsReportedAsSuch) {
    Fixture f;
    LevelRecipe recipe = LevelRecipe::Load(kRecipes / "side-streets.json");
    recipe.score = LevelDifficulty::Range{99.5, 100};
    f.options.tries = 12;
    const auto g = LevelGenerator::Generate(recipe, 1, f.models, f.options);
    EXPECT_FALSE(g.found);
    EXPECT_TRUE(g.levelText.empty());
    // With no level kept, the four reasons for dropping a try must add up to the 12 tries. At
    // least one has to fall outside the band, so that highestScore comes from a level that was
    // really scored.
    EXPECT_EQ(g.unbuilt + g.unsolvable + g.gaveUp + g.outsideBand, 12);
    EXPECT_GT(g.outsideBand, 0);
    EXPECT_LT(g.highestScore, 99.5);
}

TEST(LevelGeneratorTest, DifficultyScoreAndBands) {
    // The first two cases pin the ends of the scale, 0 and 100. The third lands on 50, written as
    // the sum of its three parts.
    EXPECT_DOUBLE_EQ(LevelDifficulty::Score({0, 1.0, 0.0, 1.0}), 0.0);
    EXPECT_DOUBLE_EQ(LevelDifficulty::Score({60, 0.0, 1.0, 3.0}), 100.0);
    EXPECT_DOUBLE_EQ(LevelDifficulty::Score({15, 0.5, 0.5, 3.0}), 25 + 15 + 10);
    ASSERT_TRUE(LevelDifficulty::Band("hard"));
    EXPECT_TRUE(LevelDifficulty::Band("hard")->Holds(60));
    EXPECT_FALSE(LevelDifficulty::Band("hard")->Holds(45));
    EXPECT_FALSE(LevelDifficulty::Band("brutal"));
    // A score's band: a shared edge counts as the harder side.
    const auto bands = LevelDifficulty::Bands();
    // BandOf gives an index into Bands(). Scores 29.9 and 30.0 lie on either side of an edge: the
    // first is still easy, the second already medium.
    for (const auto& [score, name] : {std::pair{0.0, "easy"}, {29.9, "easy"}, {30.0, "medium"}, {69.9, "hard"}, {100.0, "expert"}})
        EXPECT_EQ(bands[LevelDifficulty::BandOf(score)].name, name) << score;
}

TEST(LevelGeneratorTest, ABadRecipeIsRefusedWithItsPath) {
    // The outer braces are left off so that a case can append its own faulty field. Two cars and a
    // single colour also set the limits two cases run into: no two-colour vehicle, and at most one
    // linked pair. One case repeats "colors", and the refusal must point into the later list.
    const std::string board = R"("board": {"columns": 4, "rows": 4}, "vehicles": {"CAR": 2}, "colors": ["RED"])";
    struct Case {
        // The message is searched for within the error text, so a case may leave out the file name
        // or the ending.
        std::string text, message;
    } cases[] = {
        {"{" + board + "}", "r.json: $.band: expected a value, the field is missing"},
        {"{" + board + R"(, "band": "brutal"})", "r.json: $.band: expected a band name"},
        {"{" + board + R"(, "band": {"score": [60, 40]}})", "$.band.score: expected [LOW, HIGH]"},
        {"{" + board + R"(, "band": {"score": [0, 400]}})", "$.band.score[1]: expected a number from 0 to 100"},
        {"{" + board + R"(, "band": "easy", "colour": 2})", "r.json: $.colour: unknown field"},
        {R"({"board": {"columns": 1, "rows": 4}, "vehicles": {"CAR": 2}, "colors": 1, "band": "easy"})",
         "$.board.columns: expected a whole number from 2 to 16, found 1"},
        {R"({"board": {"columns": 3, "rows": 2}, "vehicles": {"CAR": 4}, "colors": 1, "band": "easy"})",
         "$.vehicles: expected no more vehicles than the 3 cells"},
        {R"({"board": {"columns": 3, "rows": 3}, "vehicles": {}, "colors": 1, "band": "easy"})",
         "$.vehicles: expected from 1 to 40 vehicles in all"},
        {R"({"board": {"columns": 3, "rows": 3}, "vehicles": {"VAN": 1}, "colors": 1, "band": "easy"})",
         "$.vehicles.VAN: unknown field"},
        {"{" + board + R"(, "colors": ["RED", "RED"], "band": "easy"})", "$.colors[1]: expected a colour not listed before"},
        {R"({"board": {"columns": 4, "rows": 4}, "vehicles": {"CAR": 2}, "colors": ["MAUVE"], "band": "easy"})",
         "$.colors[0]: expected a colour name"},
        {"{" + board + R"(, "mechanics": {"twoColour": 1}, "band": "easy"})", "$.mechanics.twoColour: expected 0 with only one colour"},
        {"{" + board + R"(, "mechanics": {"linkedPairs": 2}, "band": "easy"})", "$.mechanics.linkedPairs: expected a whole number from 0 to 1"},
        {"{" + board + R"(, "moves": {"budget": 5, "spare": 1}, "band": "easy"})", "$.moves: expected exactly one of budget and spare"},
        {"{" + board + R"(, "goals": [{"type": "Type4", "amount": 1}], "band": "easy"})", "$.goals[0].type: expected a goal type"},
        {"{" + board + R"(, "index": -1, "band": "easy"})", "$.index: expected a whole number from 0 to 100000"},
        {"{" + board + R"(, "type": "Tutorial", "band": "easy"})", "$.type: expected a level type (Common, Bonus, Boss)"},
        {std::string(100, '[') + std::string(100, ']'), "r.json: $"},
        {"{\"board\": ", "r.json: $"},
    };
    for (const auto& c : cases) {
        // Only Engine::ResourceError counts as a refusal. Any other exception, for instance one
        // from the JSON parser on the truncated text, is not caught here and fails the test.
        try {
            LevelRecipe::Parse(c.text, "r.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << "\n" << e.what();
        }
    }
}

}  // namespace
