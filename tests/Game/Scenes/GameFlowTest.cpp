// The game flow on the real game scene: what follows a won or lost level,
// when progress is saved, and what the publisher hears. Levels are ended
// through Level::Win and Level::Lose, as the board does.
#include <gtest/gtest.h>

#include "Game/Scripts/Gameplay/Player.h"

#include "Game/Scripts/Gameplay/GamePiece.h"

#include "Game/Scripts/Gameplay/BaseTray.h"

#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::CatalogueLevelName;
using TestSupport::GameRun;

// Delays are read from the loaded settings, not written here as numbers, so the waits in these
// tests follow when a delay is retuned.
const JuiceSettings& Juice() { return SettingsFacade::Instance()->JuiceSettings(); }

// Looked up anew on each call, because the answer changes during a test: null while no level is on
// the board, and a different object after a transition.
Level* Current() { return GameManager::Instance->CurLevel(); }

TEST(GameFlowTest, AFreshSaveOpensTutorialZeroAndAWinContinuesToTheNextTutorial) {
    GameRun game(0);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("First Ride"); }));
    EXPECT_FALSE(game.Visible("PlayButton"));
    // A report reads as event, kind, saved index. Kind 1 is a tutorial and 0 a regular level, so
    // this is the start of the tutorial at index 0.
    EXPECT_EQ(game.Reports(), std::vector<std::string>{"level_started 1 0"});

    Current()->Win();
    // Progress is saved at once (a game closed now keeps it); the win screen
    // waits for its delay.
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), GameManager::Instance->CoinsAddByLevel());
    // The two steps bracket the delay. With a delay of 1.0 s this runs 54 frames and ends 0.1 s
    // early, still in play; the next 12 frames end 0.1 s past it, with the win screen up.
    game.Advance(Juice().WinScreen().ScreenDelay - 0.1);
    EXPECT_TRUE(game.InState(UIState::ActionPhase));
    game.Advance(0.2);
    // Asked again once the win screen is up, since a second save there would move the index to 2
    // or pay the coins twice.
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), GameManager::Instance->CoinsAddByLevel());
    EXPECT_TRUE(game.InState(UIState::Finish));

    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Clear the Way"); }));
    EXPECT_EQ(game.Reports(), (std::vector<std::string>{"level_started 1 0", "level_completed 1 0", "level_started 1 1"}));
    // The old level shrank away and is gone.
    game.Frames(2);
    // Counts levels in the scene itself, as the current level alone would not reveal an old one
    // left behind.
    EXPECT_EQ(game.scene.FindObjectsOfType<Level>(true).size(), 1u);
}

TEST(GameFlowTest, WinningTheLastTutorialLandsOnTheStartScreenAndPlayStartsTheFirstRegularLevel) {
    // Indices 0 to 2 are the tutorials, so a win here saves 3, the first regular level, and the
    // flow stops at the start screen instead of running on.
    GameRun game(2);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Helping Hand"); }));
    Current()->Win();
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Finish); }));
    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 3);
    game.Frames(1);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(game.scene.FindObjectsOfType<Level>(true).empty());

    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Morning Rush"); }));
    EXPECT_EQ(game.Reports().back(), "level_started 0 3");
}

TEST(GameFlowTest, AnIndexPastTheTutorialsOpensTheStartScreenWithNoLevel) {
    GameRun game(3);
    // A full second, 60 frames, gives a level time to open by itself, so the checks for no level
    // and no reports mean something.
    game.Advance(1.0);
    EXPECT_TRUE(game.InState(UIState::Start));
    EXPECT_TRUE(game.Visible("PlayButton"));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(game.Reports().empty());
}

TEST(GameFlowTest, ALossRestartsTheSameLevelThroughTheLoseScreenAndSavesNothing) {
    GameRun game(3);
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Morning Rush"); }));
    Level* lost = Current();
    // A vehicle parked on the tray goes with its level.
    GamePiece* parked = lost->GetComponentInChildren<GamePiece>();
    ASSERT_NE(parked, nullptr);
    // Puts one vehicle on the tray without relying on the level's layout or on taps. The check
    // after it matters: with a tray that was empty all along, the last two checks of this test
    // would prove nothing.
    Player::Instance->SetTargetBooster(parked);
    ASSERT_EQ(BaseTray::Instance->GamePiecesList.size(), 1u);
    lost->Lose();
    // Only three frames past the delay, so that the lose screen is up but its retry button is
    // still held back.
    game.Advance(Juice().LoseScreen().ScreenDelay + 0.05);
    ASSERT_TRUE(game.InState(UIState::Lose));
    // The retry button waits its moment.
    EXPECT_FALSE(game.Visible("RetryButton"));
    game.ClickWhenReady("RetryButton");
    // The retried level has the same name, so only the changed pointer shows that a new level was
    // built. The old pointer is compared here and no longer followed.
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Morning Rush") && Current() != lost; }));
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 3);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 0);
    EXPECT_EQ(game.Reports(), (std::vector<std::string>{"level_started 0 3", "level_failed 0 3", "level_started 0 3"}));
    EXPECT_TRUE(BaseTray::Instance->GamePiecesList.empty());
    // The list of pieces and the count of occupied cells are asked separately; a cell still taken
    // would cost the retried level room even with the list empty.
    EXPECT_EQ(BaseTray::Instance->OccupiedTrayCells(), 0);
}

TEST(GameFlowTest, WithTheSmoothTransitionOffAnOutcomeGoesStraightToTheTransition) {
    // From index 3 a win moves on to 4, while a loss stays at 3 and plays the same level again.
    // The names come from the catalogue, so renaming a level does not break the test.
    struct Case {
        bool win;
        int indexAfter;
        std::string next;
    } cases[] = {{true, 4, CatalogueLevelName(4)}, {false, 3, CatalogueLevelName(3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win ? "win" : "loss");
        // Each case gets its own run, because the win leaves the saved index at 4 and the loss has
        // to begin from 3.
        GameRun game(3);
        EzCheats::Instance->SetSmoothLevelTransition(false);
        game.ClickWhenReady("PlayButton");
        ASSERT_TRUE(game.RunUntil([&] { return game.Playing(CatalogueLevelName(3)); }));
        Level* ended = Current();
        c.win ? ended->Win() : ended->Lose();
        // Saved at once, and no end screen on the way.
        EXPECT_EQ(PlayerPrefsManager::LevelIndex(), c.indexAfter);
        // False even for the win: on this path the victory flag stays unset, and the saved index
        // is what tells the outcomes apart.
        EXPECT_FALSE(ended->CompleteWithVictory());
        EXPECT_TRUE(game.InState(UIState::LoadingScreen));
        bool endScreenSeen = false;
        // The condition is asked before each frame and once at the end, so an end screen that
        // lasts a single frame is still noted. The pointer check is needed for the loss, where the
        // next level's name equals the ended one's.
        ASSERT_TRUE(game.RunUntil([&] {
            endScreenSeen = endScreenSeen || game.InState(UIState::Finish) || game.InState(UIState::Lose);
            return game.Playing(c.next) && Current() != ended;
        }));
        EXPECT_FALSE(endScreenSeen);
    }
}

TEST(GameFlowTest, ATutorialWhoseGuideEndedReportsItsCompletionAsARegularLevel) {
    GameRun game(0);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("First Ride"); }));
    // Ending the guide before the win changes the kind in later reports only: the start stays 1
    // and the completion becomes 0.
    Current()->EndTutorial();
    Current()->Win();
    EXPECT_EQ(game.Reports(), (std::vector<std::string>{"level_started 1 0", "level_completed 0 0"}));
}

TEST(GameFlowTest, CheatStartByIndexStartsThatLevelAtOnceAndRefusesANegativeIndex) {
    GameRun game(3);
    game.Advance(0.5);
    GameManager::Instance->StartByIndex(-1);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 3);
    // Past the end of the regular levels the catalogue loops.
    const int regular = static_cast<int>(GameManager::Instance->GetLevelsContainer()->Levels().size());
    // With 10 regular levels this is index 14: 14 - 3 = 11, and 11 % 10 = 1, the second regular
    // level, which is also the one at index 4. The saved index stays 14 and is not wrapped. No
    // frame is stepped before the checks, so the level must start within the call.
    GameManager::Instance->StartByIndex(3 + regular + 1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->gameObject().name(), CatalogueLevelName(4));
    EXPECT_TRUE(game.InState(UIState::ActionPhase));
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 3 + regular + 1);
}

TEST(GameFlowTest, RestartWithNoLevelStartsTheSavedLevelBehindTheTransition) {
    GameRun game(5);
    game.Advance(0.5);
    GameManager::Instance->Restart();
    EXPECT_TRUE(game.InState(UIState::LoadingScreen));
    EXPECT_EQ(Current(), nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing(CatalogueLevelName(5)); }));
}

}  // namespace

namespace {

// Every shared material of the palette, and the fog and the sky behind the
// board, wear the palette's colours.
void ExpectWearing(const char* paletteName) {
    SCOPED_TRACE(paletteName);
    const auto palette = PaletteHolder::Load(paletteName);
    bool sawSky = false;
    for (const auto& source : palette->PaletteMats()) {
        const auto shared = Engine::Material::FindShared(source->name);
        // Leaves only this helper when it fails; the calling test goes on.
        ASSERT_NE(shared, nullptr) << source->name;
        EXPECT_EQ(shared->color, source->color) << source->name;
        if (source->name != "Sky") continue;
        sawSky = true;
        EXPECT_EQ(Engine::RenderSettings::fogColor, source->color);
        ASSERT_NE(Engine::Camera::main(), nullptr);
        EXPECT_EQ(Engine::Camera::main()->backgroundColor, source->color);
    }
    // Without this, a palette lacking a Sky material would skip the fog and camera checks and
    // still pass.
    EXPECT_TRUE(sawSky);
}

TEST(GameFlowTest, TheStartScreenWearsThePaletteOfTheSavedLevelsStretch) {
    GameRun game(14);
    game.Advance(0.5);
    ASSERT_TRUE(game.InState(UIState::Start));
    ExpectWearing("Palettes/Riverside");
}

TEST(GameFlowTest, TheFirstLevelOfTheNextStretchStartsInTheNextPalette) {
    // Index 12 is the last level in Meadow and 13 the first in Riverside, so a single win crosses
    // the border between the stretches.
    GameRun game(12);
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return !game.PlayedLevel().empty(); }));
    ExpectWearing("Palettes/Meadow");
    const std::string first = game.PlayedLevel();
    Current()->Win();
    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return !game.PlayedLevel().empty() && game.PlayedLevel() != first; }));
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 13);
    game.Frames(1);
    ExpectWearing("Palettes/Riverside");
}

}  // namespace
