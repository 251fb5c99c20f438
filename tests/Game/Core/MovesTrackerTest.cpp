// The moves budget: counting down, running out, the last move that wins, the
// developers' switch, and the timeline that turns moves left into coins.
#include "Game/Scripts/Core/MovesTracker.h"

#include <gtest/gtest.h>

#include "Engine/Tween/Sequence.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::GameRun;

// Counts the reports that begin with level_failed. With position 0, rfind can match only at the
// very start of the text, and each comparison adds 0 or 1.
int Failures(const GameRun& game) {
    int n = 0;
    for (const auto& r : game.Reports()) n += r.rfind("level_failed", 0) == 0;
    return n;
}

// A regular level in play on the real game scene.
struct PlayedBudget : GameRun {
    // A constructor cannot use the ASSERT macros, so a level that never opens is only noted here.
    // That is why each test checks level for null before it touches the budget.
    PlayedBudget() : GameRun(3) {
        ClickWhenReady("PlayButton");
        EXPECT_TRUE(RunUntil([&] { return Playing("Morning Rush"); }));
        level = GameManager::Instance->CurLevel();
        moves = MovesTracker::Instance.Get();
    }
    Level* level = nullptr;
    MovesTracker* moves = nullptr;
};

TEST(MovesTrackerTest, SpentMovesCountDownAndTheMoveThatReachesZeroLosesOnce) {
    struct Case {
        int budget;
        int spent;
        int left;
        bool lost;
    } cases[] = {
        {-1, 4, -1, false},  // not counted at all
        {0, 1, -1, false},   // the first move takes it below zero: counting stops
        {0, 3, -1, false},
        {1, 1, 0, true},
        {2, 1, 1, false},
        {2, 2, 0, true},
        {2, 4, 0, true},  // over: later moves change nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("budget " + std::to_string(c.budget) + ", " + std::to_string(c.spent) + " moves");
        // Each case gets its own game, so neither the ended flag nor the failure reports of one
        // case reach the next.
        PlayedBudget game;
        ASSERT_NE(game.level, nullptr);
        game.moves->InitForLevel(c.budget, true, false);
        for (int i = 0; i < c.spent; ++i) game.level->EmulateMovement();
        EXPECT_EQ(game.moves->MovesLeft(), c.left);
        // The last move plays out first: the level is lost once the board is at rest.
        EXPECT_FALSE(game.level->_levelEnded);
        // Without these frames the lost cases would still read as running, because the loss comes
        // later than the move that used up the budget.
        game.Frames(3);
        EXPECT_EQ(game.level->_levelEnded, c.lost);
        EXPECT_EQ(Failures(game), c.lost ? 1 : 0);
    }
}

TEST(MovesTrackerTest, TheLastMoveThatWinsTheLevelIsNotALoss) {
    PlayedBudget game;
    ASSERT_NE(game.level, nullptr);
    game.moves->InitForLevel(1, true, false);
    // The move is started and finished by hand instead of through EmulateMovement, so that the win
    // can fall between the two. The count still goes from 1 to 0, but the level is already won by
    // then.
    game.moves->MoveStarted();
    game.level->Win();
    game.moves->MoveFinished();
    EXPECT_EQ(game.moves->MovesLeft(), 0);
    EXPECT_EQ(Failures(game), 0);
    EXPECT_TRUE(game.RunUntil([&] { return game.InState(UIState::Finish); }));
}

TEST(MovesTrackerTest, UnlimitedMovesSuspendCountingAndSwitchingThemOffResumesFromWhereItWas) {
    PlayedBudget game;
    ASSERT_NE(game.level, nullptr);
    game.moves->InitForLevel(2, true, false);
    game.level->EmulateMovement();
    EzCheats::Instance->SetUnlimitedMoves(true);
    // Of the budget of 2, one counted move left 1. These three moves must leave it at 1, and the
    // one after the switch goes off takes it to 0 and loses.
    for (int i = 0; i < 3; ++i) game.level->EmulateMovement();
    EXPECT_EQ(game.moves->MovesLeft(), 1);
    EXPECT_FALSE(game.level->_levelEnded);
    EzCheats::Instance->SetUnlimitedMoves(false);
    game.level->EmulateMovement();
    EXPECT_EQ(game.moves->MovesLeft(), 0);
    game.Frames(3);
    EXPECT_TRUE(game.level->_levelEnded);
}

// Displays that log each piece when the timeline reaches it.
std::vector<std::string>* gLog = nullptr;
// Wraps one log entry in a sequence. The text is captured by value because the callback runs
// later, while gLog is read at that moment and so must still point to a live log.
Engine::Tween Logged(std::string what) {
    Engine::Sequence s = Engine::Sequence::Create();
    s.AppendCallback([what] { gLog->push_back(what); });
    return s;
}
class LoggedCounter : public UIMovesTracker {
public:
    Engine::Tween GetConsumedByCoinsCounter(Engine::Vector3, int iteration) override {
        return Logged("fly " + std::to_string(iteration));
    }
    Engine::Tween NewText(int newMovesLeft, int) override { return Logged("text " + std::to_string(newMovesLeft)); }
    Engine::Tween HideTitle() override { return Logged("hide title"); }
};
class LoggedCoins : public UIWinScreenCoins {
public:
    // This logs as soon as it is called, not through a tween. A conversion that added the coins
    // while still building its timeline would therefore fail the check for an empty log.
    void IncrementAmount() override { gLog->push_back("+5"); }
    Engine::Tween MoveToFinalPosition() override { return Logged("move counter"); }
};

TEST(MovesTrackerTest, MovesLeftBecomeCoinsOneAfterTheOtherThenTheTitleHidesAndTheCounterMoves) {
    // With 3 moves the texts are 2 and 1 but there is no text 0: after the last coin the title
    // hides straight away. With 0 moves only the closing pieces and the callback remain.
    struct Case {
        int movesLeft;
        std::vector<std::string> timeline;
    } cases[] = {
        {3, {"fly 0", "+5", "text 2", "fly 1", "+5", "text 1", "fly 2", "+5", "hide title", "move counter", "done 3"}},
        {0, {"hide title", "move counter", "done 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movesLeft);
        TestSupport::SceneFixture f;
        std::vector<std::string> log;
        gLog = &log;
        auto* moves = f.scene.CreateGameObject("MovesTracker")->AddComponent<MovesTracker>();
        moves->_uiMovesTracker = f.scene.CreateGameObject("Counter")->AddComponent<LoggedCounter>();
        auto* coins = f.scene.CreateGameObject("Coins")->AddComponent<LoggedCoins>();
        moves->InitForLevel(c.movesLeft, true, false);
        moves->ConvertMovesToCoins(coins, [&](int converted) { log.push_back("done " + std::to_string(converted)); });
        // Nothing happens until the timeline plays.
        EXPECT_TRUE(log.empty());
        // Carries the timeline to its end, where the callback receives the number of moves
        // converted.
        f.Step(5);
        EXPECT_EQ(log, c.timeline);
        // The log lives only for this pass, so the global pointer to it is cleared before it goes.
        gLog = nullptr;
    }
}

}  // namespace
