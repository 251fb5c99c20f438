// The play screen's counters as the scene builds them from the screen data:
// the moves counter's bands, punch, warning, unlimited look and end-of-level
// pieces, the goals panel's rows and ticks, and the level title by kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Scenes/HudElements.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"
#include "Game/Scripts/UI/UIGoalEntry.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UIGoals_OLD.h"
#include "Game/Scripts/UI/UILevelTitle.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UITrophyRoad.h"
#include "Game/Scripts/UI/UIWinConfetti.h"
#include "Game/Scripts/UI/UiKit.h"
#include "tests/Game/UI/ScreenSupport.h"

using Commute::HudElements;

namespace {

constexpr Engine::Color kRed = Engine::Color::Hex(0xff0000);
constexpr Engine::Color kYellow = Engine::Color::Hex(0xffff00);
constexpr Engine::Color kGreen = Engine::Color::Hex(0x00ff00);

// Builds the moves counter from a small screen entry and shows it. The bands are listed out of
// order (99, 3, 10) on purpose, so the colour tests also prove that the order in the data does not
// matter.
struct MovesCounterTest : ::testing::Test, TestSupport::ShippedScreens {
    explicit MovesCounterTest(const char* entry = R"({"warningAt": 3, "bands": [
        {"movesLeft": 99, "color": "#00FF00"}, {"movesLeft": 3, "color": "#FF0000"},
        {"movesLeft": 10, "color": "#FFFF00"}]})") {
        data = nlohmann::json::parse(entry);
        Build([this](Engine::GameObject& root) {
            counter = HudElements::BuildMovesCounter(
                *UiKit::Box("MovesCounter", &root, UiKit::Place::At({0.5f, 1}, {0, -200}, {250, 150})),
                Engine::JsonReader(data, "screens.json"));
        });
        counter->Show();
    }
    // Reads whichever number is current, because during the end-of-level show a copy takes over
    // from the permanent one.
    Engine::UI::Text& Number() const { return *counter->CurrentNumber()->Text(); }
    Engine::Vector3 LookScale() const { return counter->_scalingTransform->transform().localScale(); }

    nlohmann::json data;
    UIMovesTracker* counter = nullptr;
};

// A band's limit is inclusive: 3 is still red, while 4 passes that band and takes the one for 10,
// yellow. 11 goes on to the band for 99, and 150 lies above every limit and keeps that last band's
// green.
TEST_F(MovesCounterTest, TheNumberTakesTheFirstBandAtOrAboveItAndTheLastBeyondAll) {
    struct Case {
        int moves;
        Engine::Color color;
    };
    counter->Initialize(20);
    for (Case c : {Case{0, kRed}, Case{3, kRed}, Case{4, kYellow}, Case{10, kYellow}, Case{11, kGreen},
                   Case{150, kGreen}}) {
        SCOPED_TRACE(c.moves);
        counter->UpdateMovesLeft(c.moves, false);
        EXPECT_EQ(Number().text, std::to_string(c.moves));
        EXPECT_EQ(Number().color, c.color);
    }
}

TEST_F(MovesCounterTest, ABandOfClearColourOrASingleBandLeavesTheColourAlone) {
    // With 8 moves the band for 10 applies, but its colour is fully clear, so the red set for 2
    // moves stays.
    counter->_movesLeftToColors = {{3, kRed}, {10, Engine::Color(0, 0, 0, 0)}};
    counter->Initialize(2);
    EXPECT_EQ(Number().color, kRed);
    counter->UpdateMovesLeft(8, false);
    EXPECT_EQ(Number().color, kRed);
    // One band alone gives nothing to tell apart, so 1 move does not turn the number yellow
    // although it lies under the limit of 10.
    counter->_movesLeftToColors = {{10, kYellow}};
    counter->UpdateMovesLeft(1, false);
    EXPECT_EQ(Number().color, kRed);
    // Unlimited moves take the highest band, even a single one.
    counter->UpdateUnlimitedMoves(true);
    counter->UpdateMovesLeft(1, false);
    EXPECT_EQ(Number().color, kYellow);
}

// The punch is sampled 0.05 s after each change, while it is still running, and again a second
// later, when the scale must be back at exactly 1. Initialize sets the first number without a
// punch.
TEST_F(MovesCounterTest, EachChangePunchesTheNumberButNotTheFirstOneNorUnlimitedMoves) {
    counter->Initialize(8);
    Advance(0.05);
    EXPECT_EQ(LookScale(), (Engine::Vector3{1, 1, 1}));
    counter->UpdateMovesLeft(7, false);
    Advance(0.05);
    EXPECT_GT(LookScale().x, 1.01f);
    Advance(1);
    EXPECT_EQ(LookScale(), (Engine::Vector3{1, 1, 1}));

    // With unlimited moves the number's text is switched off and the icon shows in its place, so a
    // change has nothing to punch.
    counter->UpdateUnlimitedMoves(true);
    counter->UpdateMovesLeft(6, false);
    Advance(0.05);
    EXPECT_EQ(LookScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(Number().enabled());
    EXPECT_TRUE(counter->_unlimitedMovesIcon->enabled());
}

// The warning latches: it appears at 3, the threshold itself, and going back up to 6 does not
// remove it. Only a new Initialize clears it, along with the backing behind the number.
TEST_F(MovesCounterTest, TheWarningComesAtTheThresholdAndStaysUntilTheNextLevel) {
    counter->Initialize(5);
    counter->UpdateMovesLeft(4, false);
    EXPECT_FALSE(counter->WarningShown());
    counter->UpdateMovesLeft(3, false);
    EXPECT_TRUE(counter->WarningShown());
    counter->UpdateMovesLeft(6, false);  // a move given back
    EXPECT_TRUE(counter->WarningShown());
    counter->Initialize(5);
    EXPECT_FALSE(counter->WarningShown());
    EXPECT_FALSE(counter->_backForLowMovesLeft->gameObject().activeSelf());
}

TEST_F(MovesCounterTest, NumbersFlyIntoTheRewardAndTheNextLevelStartsClean) {
    counter->Initialize(2);
    MovesLeftTextHolder* home = counter->_movesLeft.Get();
    // Taken before the sequence moves the number away, since the next Initialize has to bring it
    // back to this very spot.
    const Engine::Vector2 homeAt = home->Rect()->anchoredPosition();
    Engine::Sequence s = Engine::Sequence::Create();
    // This is the show for 2 moves left. The 2 flies off and a 1 replaces it, then the 1 flies off
    // and a 0 replaces it. The steps are appended, so each waits for the one before, and the title
    // goes last.
    s.Append(counter->MoveToVictoryScreenLocation());
    s.Append(counter->GetConsumedByCoinsCounter({100, 100, 0}, 0));
    s.Append(counter->NewText(1, 0));
    s.Append(counter->GetConsumedByCoinsCounter({100, 100, 0}, 1));
    s.Append(counter->NewText(0, 1));
    s.Append(counter->HideTitle());
    Advance(5);
    // The permanent number is hidden, the last copy shows 0, the title is gone.
    EXPECT_EQ(home->transform().localScale().x, 0);
    EXPECT_NE(counter->CurrentNumber(), home);
    EXPECT_EQ(Number().text, "0");
    EXPECT_EQ(counter->_titleTextCg->alpha, 0);
    const auto copies = [&] { return counter->_scalingTransform->gameObject().children().size(); };
    const size_t withCopy = copies();

    counter->Initialize(9);
    Frame();
    EXPECT_EQ(counter->CurrentNumber(), home);
    EXPECT_EQ(home->Rect()->anchoredPosition(), homeAt);
    EXPECT_EQ(home->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(home->Cg()->alpha, 1);
    EXPECT_EQ(home->Value(), "9");
    EXPECT_EQ(counter->_titleTextCg->alpha, 1);
    // Exactly one child disappears on the restart, although NewText ran twice above.
    EXPECT_EQ(copies(), withCopy - 1);
}

// The animator is enabled only for the length of the defeat animation. When it ends, the callback
// has run once and the animator is off again.
TEST_F(MovesCounterTest, TheDefeatAnimationEndsInItsCallbackAndLetsTheAnimatorRest) {
    counter->Initialize(1);
    int done = 0;
    counter->StartDefeatAnimation([&] { ++done; });
    EXPECT_TRUE(counter->_defeatAnimator->enabled());
    Advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(counter->_defeatAnimator->enabled());
}

// The counter belongs to the views of both states, so a change to Finish could be expected to show
// it. With unlimited moves there is no number to fly: MoveToVictoryScreenLocation returns an
// invalid tween and hides the counter, and it has to stay hidden through Finish until the next
// ActionPhase.
TEST_F(MovesCounterTest, WithUnlimitedMovesTheCounterLeavesForTheWinScreenAndReturnsForPlay) {
    auto* ui = scene.CreateGameObject("UIManager")->AddComponent<UIManager>();
    ui->_stateViews = {{"ActionPhase", UIState::ActionPhase, {counter}}, {"Finish", UIState::Finish, {counter}}};
    ui->Init();
    ui->ChangeState(UIState::ActionPhase);
    counter->UpdateUnlimitedMoves(true);
    EXPECT_FALSE(counter->MoveToVictoryScreenLocation().valid());
    EXPECT_FALSE(counter->IsShown());
    ui->ChangeState(UIState::Finish);
    EXPECT_FALSE(counter->IsShown());
    ui->ChangeState(UIState::ActionPhase);
    EXPECT_TRUE(counter->IsShown());
}

struct GoalsPanelTest : ::testing::Test, TestSupport::ShippedScreens {
    GoalsPanelTest() {
        data = nlohmann::json::parse(R"({"rows": 2})");
        Build([this](Engine::GameObject& root) {
            panel = HudElements::BuildGoalsPanel(
                *UiKit::Box("Goals", &root, UiKit::Place::At({0, 1}, {40, -214}, {250, 360})),
                Engine::JsonReader(data, "screens.json"));
        });
    }
    // Fills all three amounts with the same value, so a test need not care which one belongs to
    // the goal's type.
    std::shared_ptr<LevelGoal> Goal(LevelGoal::GoalType type, int amount) {
        auto g = std::make_shared<LevelGoal>();
        g->Type = type;
        g->Type1Amount = g->Type2Amount = g->Type3Amount = amount;
        return g;
    }
    UIGoals* panel = nullptr;
    nlohmann::json data;
};

// The two rows cover both ways to a tick. The first goes from 0 of 2 to 2 of 2 and gains it on the
// way, the second has a total of 0 and so counts as done from its first update. The half second
// before each check lets the tick's fade finish.
TEST_F(GoalsPanelTest, RowsCountUpAndTickWhenDoneAndAGoalOfNothingIsTickedAtOnce) {
    const auto passengers = Goal(LevelGoal::GoalType::Type1, 2);
    const auto nothing = Goal(LevelGoal::GoalType::Type3, 0);
    // Built by hand: the panel binds rows to whatever level is current when it shows.
    panel->_uiGoalEntries[0]->UpdateState(*passengers, 0, 2);
    panel->_uiGoalEntries[1]->UpdateState(*nothing, 0, 0);
    Advance(0.5);
    EXPECT_EQ(panel->_uiGoalEntries[0]->_text->text, "0/2");
    EXPECT_EQ(panel->_uiGoalEntries[0]->_completeCg->alpha, 0);
    EXPECT_EQ(panel->_uiGoalEntries[1]->_completeCg->alpha, 1);
    panel->_uiGoalEntries[0]->UpdateState(*passengers, 2, 2);
    Advance(0.5);
    EXPECT_EQ(panel->_uiGoalEntries[0]->_text->text, "2/2");
    EXPECT_EQ(panel->_uiGoalEntries[0]->_completeCg->alpha, 1);
    EXPECT_EQ(panel->_uiGoalEntries[0]->_image->sprite, "Sprites/Goals/Type1");
}

// Both samples are taken 0.05 s after a call. They can match only if the second call puts the
// panel back to its rest scale first; a punch started from the already swollen panel would read
// differently and could leave it at a wrong size.
TEST_F(GoalsPanelTest, TwoQuickProgressCallsRestartThePunchFromRest) {
    const auto goal = Goal(LevelGoal::GoalType::Type2, 5);
    panel->UpdateProgress(goal, 1);
    Advance(0.05);
    const float first = panel->transform().localScale().x;
    panel->UpdateProgress(goal, 2);
    Advance(0.05);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, first);
    Advance(1);
    EXPECT_EQ(panel->transform().localScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(GoalsPanelTest, BeforeTheGoalsTutorialThePanelStaysAway) {
    PlayerPrefsManager::SetReachedGoalsTutorial(false);
    // Switched off first, so that IsShown afterwards tells only what Show did.
    panel->gameObject().SetActive(false);
    panel->Show();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->Initialized());
    PlayerPrefsManager::SetReachedGoalsTutorial(true);
    panel->Show();
    EXPECT_TRUE(panel->IsShown());
}

// Sets up a catalogue of three tutorials followed by four levels. A saved index therefore counts
// the tutorials first, and index 3 is the first entry of _levelTypes.
struct LevelTitleTest : ::testing::Test, TestSupport::ShippedScreens {
    LevelTitleTest() {
        data = nlohmann::json::parse(R"({"textFormat": "Level {0}"})");
        Build([this](Engine::GameObject& root) {
            title = HudElements::BuildLevelTitle(*UiKit::Box("LevelTitle", &root, UiKit::Place::Fill()),
                                                 Engine::JsonReader(data, "screens.json"));
        });
        levels = scene.CreateGameObject("Levels")->AddComponent<LevelsContainer>();
        levels->_trophyRoadStartValue = 1;
        levels->_listTutors.resize(3);
        levels->_levelTypes = {LevelType::Common, LevelType::Bonus, LevelType::Common, LevelType::Boss};
        levels->_listLevels.resize(levels->_levelTypes.size());
        title->gameObject().SetActive(false);
    }
    nlohmann::json data;
    UILevelTitle* title = nullptr;
    LevelsContainer* levels = nullptr;
};

// The number is the index less the three tutorials, plus the start value of 1: index 3 gives 3 - 3
// + 1 = 1 and index 9 gives 7. Indices 4 and 6 land on the Bonus and Boss entries, whose names
// replace the number in the title, while LevelLabel still numbers index 4 as Level 2. On a
// tutorial the text is set but the banner does not show.
TEST_F(LevelTitleTest, TheBannerNumbersLikeTheRoadAndDressesBonusAndBossLevels) {
    struct Case {
        int index;
        std::string text;
        bool shows;
        Engine::Color back;
    } cases[] = {
        {0, "TUTORIAL", false, title->_backColor},
        {3, "Level 1", true, title->_backColor},
        {4, "Bonus Level", true, title->_bonusBackColor},
        {6, "Boss Level", true, title->_bossBackColor},
        {9, "Level 7", true, title->_backColor},  // the second pass over the regular levels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Hides the banner left by the case before, so IsShown speaks for this case alone.
        title->InstantHide();
        PlayerPrefsManager::SetLevelIndex(c.index);
        title->Show();
        EXPECT_EQ(title->_titleText->text, c.text);
        EXPECT_EQ(title->IsShown(), c.shows);
        EXPECT_EQ(title->_back->color, c.back);
    }
    // The locks of boosters and bases name levels the same way.
    EXPECT_EQ(levels->LevelLabel(4), "Level 2");
    EXPECT_EQ(levels->LevelLabel(2), "Tutorial 3");
}

}  // namespace

namespace {

struct WinConfettiTest : ::testing::Test, TestSupport::ShippedScreens {
    WinConfettiTest() {
        Build([this](Engine::GameObject& root) {
            confetti = UiKit::Box("WinConfetti", &root, UiKit::Place::Fill())->AddComponent<UIWinConfetti>();
            confetti->_pieces = 20;
            confetti->_colors = {kRed, kGreen};
        });
    }
    UIWinConfetti* confetti = nullptr;
};

// Two rounds show that a shower leaves nothing behind that would change the next one: the count is
// 20 right after each Show, and at the end both the count and the child objects are gone.
TEST_F(WinConfettiTest, EachShowThrowsAShowerThatFallsAwayWithoutTakingThePointer) {
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        confetti->Show();
        EXPECT_EQ(confetti->Alive(), 20);
        // The hit test runs while pieces are still in the air; one that caught the pointer would
        // block the screen below it.
        Advance(1.5);
        EXPECT_EQ(Engine::UI::UiHitTest::Raycast(scene, {270, 300}), nullptr);
        Advance(confetti->_lifetime + 1.3);
        EXPECT_EQ(confetti->Alive(), 0);
        EXPECT_TRUE(confetti->gameObject().children().empty());
    }
}

}  // namespace

namespace {

// Four points in the data give a strip of five, because the trophy is a separate point that
// follows them.
struct TrophyStripTest : ::testing::Test, TestSupport::ShippedScreens {
    TrophyStripTest() {
        data = nlohmann::json::parse(R"({"points": 4})");
        Build([this](Engine::GameObject& root) {
            strip = HudElements::BuildTrophyStrip(
                *UiKit::Box("TrophyStrip", &root, UiKit::Place::At({0.5f, 0}, {0, 250}, {880, 170})),
                Engine::JsonReader(data, "screens.json"));
        });
    }
    // Joins the road points and the trophy under one index: 0 to 3 are the road, 4 is the trophy.
    const UITrophyRoad::RoadLevelState& Point(int i) const {
        return i < strip->RoadPoints() ? strip->_roadPoints[static_cast<size_t>(i)] : strip->_uniqueRoadPoint;
    }
    // What each point shows on top once the step has played: C complete,
    // * current, . next (a complete look draws over the others).
    std::string Looks() const {
        std::string out;
        for (int i = 0; i < strip->Length(); ++i) {
            const auto& p = Point(i);
            // The current look is tested first, so a point with both current and complete at full
            // strength reads as *. A ? means that no look has reached full strength, as in the
            // middle of a fade.
            out += p._current->alpha > 0.99f ? '*' : p._complete->alpha > 0.99f ? 'C' : p._next->alpha > 0.99f ? '.' : '?';
        }
        return out;
    }
    nlohmann::json data;
    UITrophyRoad* strip = nullptr;
};

// The marker stands at the level index modulo 5. Level 7 gives point 2, with two complete points
// before it, and level 4 gives the trophy. Level 10 starts over at point 0, and since level 9 was
// the trophy, that point is the one stepping to complete. Level 0 also lands on point 0, but no
// level was won before it, so the trophy does not step.
TEST_F(TrophyStripTest, TheMarkerStepsOnePointPerWonLevelAndStartsOverPastTheTrophy) {
    struct Case {
        int level;
        std::string looks;
        bool trophyStepped;  // the trophy was the point just left
    } cases[] = {{0, "*....", false}, {7, "CC*..", false}, {4, "CCCC*", false}, {10, "*...C", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerPrefsManager::SetLevelIndex(c.level);
        // The strip has to be hidden between cases, because a Show without a Hide keeps the point
        // from the earlier set-up.
        strip->Hide();
        Advance(0.5);
        strip->Show();
        // Early enough to catch the trophy's current look still fading out at level 10. At level 4
        // the trophy is the point being reached, and its current look has not begun to appear yet.
        Advance(0.05);
        // The trophy's step from current to complete runs over its next look.
        EXPECT_EQ(strip->_uniqueRoadPoint._current->alpha > 0.01f, c.trophyStepped);
        Advance(2);
        EXPECT_EQ(strip->CurrentPoint(), c.level % 5);
        EXPECT_EQ(Looks(), c.looks);
    }
}

TEST_F(TrophyStripTest, ASecondShowWithoutAHideKeepsThePointItWasSetUpAt) {
    PlayerPrefsManager::SetLevelIndex(2);
    strip->Show();
    Advance(2);
    // The saved level moves on while the strip is still up. The second Show must not follow it, so
    // the marker stays at point 2.
    PlayerPrefsManager::SetLevelIndex(3);
    strip->Show();
    Advance(2);
    EXPECT_EQ(strip->CurrentPoint(), 2);
    EXPECT_EQ(Looks(), "CC*..");
    EXPECT_EQ(strip->_numberLabels[2][0]->text, "3");  // no catalogue: the first level is 1
}

TEST_F(TrophyStripTest, PointsOfTheTutorialsCarryNoNumber) {
    LevelsContainer* levels = scene.CreateGameObject("Levels")->AddComponent<LevelsContainer>();
    levels->_trophyRoadStartValue = 1;
    levels->_listTutors.resize(3);
    levels->_listLevels.resize(4);
    PlayerPrefsManager::SetLevelIndex(1);  // the first tutorial just won
    strip->Show();
    Advance(2);
    std::vector<std::string> labels;
    for (const auto& point : strip->_numberLabels) labels.push_back(point[0]->text);
    // Points 0 to 2 fall on the three tutorials and stay blank, and point 3 is the first real
    // level, 3 - 3 + 1 = 1. The list has four entries because the trophy carries no number label.
    EXPECT_EQ(labels, (std::vector<std::string>{"", "", "", "1"}));
}

}  // namespace

namespace {

struct OldGoalsPanelTest : ::testing::Test, TestSupport::ShippedScreens {
    OldGoalsPanelTest() {
        panel = UiKit::Box("Goals", canvasObject, UiKit::Place::Fill())->AddComponent<UIGoals_OLD>();
        panel->_goalsLeftText = UiKit::Label("Count", &panel->gameObject(), UiKit::Place::Fill(), "", 40);
        auto* bar = UiKit::Box("Bar", &panel->gameObject(), UiKit::Place::Fill())->AddComponent<Engine::UI::Slider>();
        panel->_progressBar = bar;
    }
    UIGoals_OLD* panel = nullptr;
};

// UpdateProgress only stores the target, and UpdateBar then writes the text and sends the bar
// there. The target is the plain share and is not clamped: 6 of 4 gives 1.5 and -2 of 4 gives
// -0.5, while the text clamps the score to 4/4 and 0/4. A total of 0 cannot be divided by, so it
// counts as a full bar with a target of 1.
TEST_F(OldGoalsPanelTest, TheBarAimsAtTheShareOfTheScoreAndOnlyUpdateBarMovesIt) {
    struct Case {
        int score, max;
        float target;
        std::string count;  // after UpdateBar: the score clamped to the total
    } cases[] = {{3, 4, 0.75f, "3/4"}, {6, 4, 1.5f, "4/4"}, {-2, 4, -0.5f, "0/4"}, {5, 0, 1, "0/0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        panel->UpdateProgress(c.score, c.max);
        EXPECT_FLOAT_EQ(panel->targetBar, c.target);
        panel->UpdateBar();
        EXPECT_EQ(panel->_goalsLeftText->text, c.count);
    }
    // The last case left the bar heading for 1. This call changes the target to 2 / 4 = 0.5, and a
    // whole second passes to show that the bar does not follow without UpdateBar.
    panel->UpdateProgress(2, 4);
    Advance(1);
    EXPECT_NE(panel->_progressBar->value(), 0.5f);  // still where the last UpdateBar sent it
    panel->UpdateBar();
    Advance(1);
    EXPECT_FLOAT_EQ(panel->_progressBar->value(), 0.5f);
}

}  // namespace
