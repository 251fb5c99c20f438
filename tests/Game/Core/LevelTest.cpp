// A level on its own: its goals, score, bond markers and shrinking away.
#include "Game/Scripts/Core/Level.h"

#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/Levels/LevelTemplate.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

// Builds a real level from JSON text with a car at column 0, row 1 and a bus at column 2, row 2,
// so that the tests can drive it without the rest of the game.
struct LevelFixture : TestSupport::SceneFixture {
    // The text is spliced into the level file as it stands, so it must be a complete JSON array.
    // "[]" gives a level without goals.
    explicit LevelFixture(const std::string& goals) {
        tracker = scene.CreateGameObject("MovesTracker")->AddComponent<MovesTracker>();
        ui = scene.CreateGameObject("Goals")->AddComponent<UIGoals>();
        auto content = std::make_shared<LevelTemplate::Content>();
        content->file = std::make_shared<const LevelFile>(LevelFile::Parse(
            R"({"name": "Goals", "rows": ["EEE", "...", "..."], "goals": )" + goals + R"(,
                "vehicles": [{"at": [0, 1], "type": "CAR", "color": "RED"},
                             {"at": [2, 2], "type": "BUS", "color": "PINK"}]})",
            "goals.json"));
        content->models = std::make_shared<const VehicleModels>(
            VehicleModels::Load(std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Vehicles.json"));
        content->vehicleStates = Commute::BoardScene::LoadStates(
            std::filesystem::path(COMMUTE_DEFAULT_ASSETS) / "Animations" / "Vehicle.json");
        level = Engine::Instantiate(LevelTemplate::Make(content))->GetComponent<Level>();
        // The panel is attached before the first Step(), so the level already has it when its
        // first frame runs. By the end of that step the level also listens to the tracker, which
        // the Dispose test relies on.
        level->_uiGoals = ui;
        Step();
    }
    // "Type1 1/2" for each open goal, in order.
    std::vector<std::string> Open() const {
        // The count is the progress made so far, so a new goal reads "0/2". Completed goals drop
        // out of the list.
        std::vector<std::string> out;
        for (const auto& [goal, count] : level->OpenGoals())
            out.push_back(std::string(LevelGoal::TypeName(goal->Type)) + " " + std::to_string(count) + "/" +
                          std::to_string(goal->Amount()));
        return out;
    }
    TestSupport::MemoryPrefs prefs;
    MovesTracker* tracker = nullptr;
    UIGoals* ui = nullptr;
    Level* level = nullptr;
};

TEST(LevelTest, ProgressGoesToTheFirstOpenGoalOfItsKindAndTheLastCompletedGoalWins) {
    LevelFixture f(R"([{"type": "Type1", "amount": 2}, {"type": "Type1", "amount": 1}, {"type": "Type2", "amount": 1}])");
    // Fetched before any progress, so the panel's entries can be matched to these very goals after
    // they complete.
    const auto first = f.level->Goals()[0];
    const auto second = f.level->Goals()[1];
    // The state expected after each call. Both Type1 goals need three calls together: two fill the
    // first (1/2, then gone) and the third fills the second (1/1, gone). The level ends with the
    // Type2 call, when the list becomes empty.
    struct Step {
        void (Level::*progress)();
        std::vector<std::string> open;
        bool ended;
    } steps[] = {
        {&Level::ProcessGoalType1, {"Type1 1/2", "Type1 0/1", "Type2 0/1"}, false},
        {&Level::ProcessGoalType1, {"Type1 0/1", "Type2 0/1"}, false},
        {&Level::ProcessGoalType1, {"Type2 0/1"}, false},
        {&Level::ProcessGoalType2, {}, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        (f.level->*steps[i].progress)();
        EXPECT_EQ(f.Open(), steps[i].open);
        EXPECT_EQ(f.level->_levelEnded, steps[i].ended);
    }
    // The panel heard each goal's own count; the second one only after the first completed.
    ASSERT_EQ(f.ui->progress().size(), 3u);
    // Four calls leave three entries, one for each goal: the first goal's two calls share an
    // entry, which ends at 2.
    EXPECT_EQ(f.ui->progress()[0], std::make_pair(first, 2));
    EXPECT_EQ(f.ui->progress()[1], std::make_pair(second, 1));
}

TEST(LevelTest, ProgressOnAKindWithNoOpenGoalIsRefusedAndChangesNothing) {
    LevelFixture f(R"([{"type": "Type1", "amount": 1}, {"type": "Type2", "amount": 3}])");
    // Completes the only Type1 goal, so the next call finds a goal of that kind but none open.
    // Type3 was never in the list. Both cases throw.
    f.level->ProcessGoalType1();
    EXPECT_THROW(f.level->ProcessGoalType1(), std::logic_error);
    EXPECT_THROW(f.level->ProcessGoalType3(), std::logic_error);
    // The refused calls must not spill over to the open goal of another kind.
    EXPECT_EQ(f.Open(), std::vector<std::string>{"Type2 0/3"});
    EXPECT_FALSE(f.level->_levelEnded);
}

TEST(LevelTest, AGoalOfAmountZeroNeverCompletesSoItsLevelNeverWinsByGoals) {
    LevelFixture f(R"([{"type": "Type3", "amount": 0}])");
    // Progress is still counted past the amount, to 5/0 after five calls, and the goal stays open.
    // A level file with such a goal cannot be won through its goals.
    for (int i = 0; i < 5; ++i) f.level->ProcessGoalType3();
    EXPECT_EQ(f.Open(), std::vector<std::string>{"Type3 5/0"});
    EXPECT_FALSE(f.level->_levelEnded);
}

TEST(LevelTest, ScoreAddsUpAndIsReportedWithTheTotalButNeverEndsTheLevel) {
    LevelFixture f("[]");
    f.level->_totalGoalScore = 30;
    std::vector<std::pair<int, int>> heard;
    // Listeners get the running score, not the amount just added: 10, then 10 + 25 = 35.
    f.level->GoalCompleteEvent.Subscribe([&](int score, int total) { heard.emplace_back(score, total); });
    f.level->CompleteGoal(10);
    f.level->CompleteGoal(25);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{10, 30}, {35, 30}}));
    EXPECT_EQ(f.level->LevelCurrentScore(), 35);
    // 35 is already above the total of 30, so reaching the total is not what ends a level.
    EXPECT_FALSE(f.level->_levelEnded);
}

TEST(LevelTest, ABondMarkerSitsHalfwayBetweenTheTwoVehiclesUnturnedUnderTheLevel) {
    LevelFixture f("[]");
    auto on = [&](int col, int row) {
        return LevelBuilder::FindCell(f.level->gameObject(), {col, row})->GetComponentInChildren<GamePiece>();
    };
    GamePiece* car = on(0, 1);
    GamePiece* bus = on(2, 2);
    // Stops the test here if either cell has no vehicle, before the pointers are used.
    ASSERT_TRUE(car && bus);
    Engine::GameObject* bond = f.level->CreatePieceBond(car, bus);
    ASSERT_NE(bond, nullptr);
    // Worked out in world space, so the check holds wherever the level stands and whatever the
    // marker's parent is.
    const Engine::Vector3 mid = (car->transform().position() + bus->transform().position()) * 0.5f;
    EXPECT_NEAR(Engine::Vector3::Distance(bond->transform().position(), mid), 0.0f, 1e-5f);
    EXPECT_EQ(bond->transform().rotation(), Engine::Quaternion::identity());
    EXPECT_TRUE(bond->transform().IsChildOf(f.level->transform()));
}

TEST(LevelTest, DisposeLetsGoOfTheBudgetAndShrinksTheLevelToNothingInOneSecond) {
    LevelFixture f("[]");
    ASSERT_EQ(f.tracker->NoMovesLeftEvent.ListenerCount(), 1u);
    Engine::Tween shrink = f.level->Dispose();
    // Checked before any frame runs: the level must stop listening at once and not when the
    // shrinking ends, or running out of moves could still reach a level that is going away.
    EXPECT_EQ(f.tracker->NoMovesLeftEvent.ListenerCount(), 0u);
    f.Step(30);
    EXPECT_GT(f.level->transform().localScale().x, 0.0f);
    // 61 frames in all, one more than a second at sixty frames a second, which leaves room for
    // rounding in the summed time.
    f.Step(31);
    EXPECT_TRUE(shrink.IsComplete());
    EXPECT_EQ(f.level->transform().localScale(), Engine::Vector3::zero());
}

}  // namespace
