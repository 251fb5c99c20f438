// A regular level that brings a guide of its own, in the real game scene:
// a boss whose guide has the player send a car, take a free undo and press
// Undo through the hint. The level is the whole catalogue, as
// `commute --level FILE` plays it, so index 0 is its first pass and index 1
// a later one.
#include <gtest/gtest.h>

#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::GameRun;

const std::filesystem::path kGuidedBoss = std::filesystem::path(COMMUTE_FIXTURES_DIR) / "levels" / "guided_boss.json";

Level* Current() { return GameManager::Instance->CurLevel(); }

GamePiece* On(int col, int row) {
    GridCell* cell = LevelBuilder::FindCell(Current()->gameObject(), {col, row});
    return cell ? cell->_placedPiece.Get() : nullptr;
}

void TapCell(GameRun& game, int col, int row) {
    Engine::Vector2 pixel;
    ASSERT_TRUE(Commute::BoardScene::CellOnScreen({col, row}, pixel));
    game.pointer.Tap(pixel);
    game.Frames(2);
}

int Shown() { return Tutorial::Instance->ShownStage(); }

// Up to the stage that points at the Undo button: the red car sent, the
// free undo taken.
void PlayToTheUndoStage(GameRun& game, GamePiece*& red) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Guided Boss") && Shown() == 0; }));
    EXPECT_EQ(Current()->GetLevelType(), LevelType::Boss);
    EXPECT_EQ(Current()->ReportedKind(), Engine::PublisherSdk::LevelKind::Regular);
    red = On(1, 1);
    ASSERT_TRUE(red);
    game.Advance(0.5);  // the board is free again
    TapCell(game, 1, 1);
    EXPECT_TRUE(red->removed);
    ASSERT_TRUE(game.RunUntil([&] { return Shown() == 1; }));
    game.ClickWhenReady("GrantBooster");
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(2), 1);
    ASSERT_TRUE(game.RunUntil([&] { return Shown() == 2; }));
    game.Advance(0.5);
}

TEST(GuidedLevelTest, ABossRunsItsGuideAndTheUndoButtonTakesThePressThroughTheHint) {
    GameRun game(0, kGuidedBoss);
    PlayerPrefsManager::SetCoins(100);
    GamePiece* red = nullptr;
    PlayToTheUndoStage(game, red);
    game.Click("Booster2");
    EXPECT_EQ(Tutorial::Instance->_stageNum, 3) << "the button's click moves the guide on";
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(2), 0) << "the press reached the booster";
    game.Advance(1.5);
    EXPECT_FALSE(red->removed) << "the undo sent the red car back";
    EXPECT_EQ(On(1, 1), red);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(Current()->GetLevelType(), LevelType::Boss) << "a boss stays a boss when its guide ends";
}

TEST(GuidedLevelTest, AButtonThatCannotBePressedLeavesTheHintToTakeThePress) {
    GameRun game(0, kGuidedBoss);
    PlayerPrefsManager::SetCoins(0);  // the undo's price is out of reach
    GamePiece* red = nullptr;
    PlayToTheUndoStage(game, red);
    game.Click("Booster2");
    EXPECT_EQ(Tutorial::Instance->_stageNum, 3);
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(2), 1);
    game.Advance(1.5);
    EXPECT_TRUE(red->removed);
    EXPECT_EQ(Shown(), -1);
}

TEST(GuidedLevelTest, ALaterPassOverTheCatalogueSkipsTheGuideAndOpensTheBoard) {
    GameRun game(1, kGuidedBoss);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Guided Boss"); }));
    GamePiece* red = On(1, 1);
    ASSERT_TRUE(red);
    for (int i = 0; i < 90; ++i) {
        game.Frames(1);
        ASSERT_EQ(Shown(), -1);
    }
    TapCell(game, 1, 1);
    EXPECT_TRUE(red->removed);
}

}  // namespace
