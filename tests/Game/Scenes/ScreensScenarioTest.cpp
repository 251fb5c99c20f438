// The booster bar and the tutorial on the real game scene: buttons pressed
// by name through the pointer, vehicles picked through the camera ray.
#include <gtest/gtest.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Boosters/BoosterButton.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::CatalogueLevelName;
using TestSupport::GameRun;

Level* Current() { return GameManager::Instance->CurLevel(); }

GamePiece* On(int col, int row) {
    GridCell* cell = LevelBuilder::FindCell(Current()->gameObject(), {col, row});
    return cell ? cell->_placedPiece.Get() : nullptr;
}

// How often a clip has started so far.
int Clips(const std::string& name) {
    int n = 0;
    for (const auto& v : static_cast<const Engine::NullAudioBackend&>(Engine::Audio::Backend()).voices())
        n += v.clip && v.clip->name() == name ? 1 : 0;
    return n;
}

void TapCell(GameRun& game, int col, int row) {
    Engine::Vector2 pixel;
    ASSERT_TRUE(Commute::BoardScene::CellOnScreen({col, row}, pixel));
    game.pointer.Tap(pixel);
    game.Frames(2);
}

TEST(ScreensScenarioTest, OnItsUnlockLevelTheSwapIsFreeOnceAndALockedBoosterCannotBePressed) {
    GameRun game(6);  // swap unlocks at index 6, send at 8
    PlayerPrefsManager::SetBoosterUses(3, 2);
    PlayerPrefsManager::SetBoosterUses(4, 2);
    PlayerPrefsManager::SetCoins(100);
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing(CatalogueLevelName(6)); }));
    // The level's own guide (its grant covers the swap button) is passed over:
    // this is about the bar.
    for (Tutorial* guide = Tutorial::Instance.Get(); guide->_stageNum < guide->StageCount();) guide->ProgressStageTap();
    game.Advance(1.0);
    UIBoosters* bar = UIBoosters::Instance.Get();
    BoosterButton* swap = bar->_boosterButtons[2].Get();
    EXPECT_TRUE(swap->_freeText->gameObject().activeSelf());
    EXPECT_EQ(Clips("unlock"), 1) << "the swap comes free with a chime";
    EXPECT_TRUE(bar->_boosterButtons[3]->IsLocked());
    // Numbered like its node on the road: index 8 is the sixth regular level.
    EXPECT_EQ(bar->_boosterButtons[3]->_lockedLevelRequiredText->text, "Level 6");

    ASSERT_TRUE(bar->_boosterButtons[3]->_thisButton->interactable);  // affordable, but locked
    game.Click("Booster4");  // the lock takes the press
    EXPECT_EQ(bar->_selectedBooster, BoosterType::None);

    // Two vehicles of different models on the level's board trade places.
    const nlohmann::json vehicles = TestSupport::CatalogueLevel(6).at("vehicles");
    int a[2] = {vehicles[0]["at"][0], vehicles[0]["at"][1]}, b[2] = {-1, -1};
    for (const auto& v : vehicles)
        if (v["type"] != vehicles[0]["type"]) {
            b[0] = v["at"][0], b[1] = v["at"][1];
            break;
        }
    GamePiece* bike = On(a[0], a[1]);
    GamePiece* car = On(b[0], b[1]);
    ASSERT_TRUE(bike && car);
    game.Click("Booster3");
    EXPECT_EQ(bar->_selectedBooster, BoosterType::Booster_3);
    TapCell(game, a[0], a[1]);
    EXPECT_FALSE(bike->removed);  // picked, not sent
    TapCell(game, b[0], b[1]);
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(3), 1);
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(4), 2);
    EXPECT_EQ(Clips("booster"), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
    EXPECT_TRUE(swap->_priceText->gameObject().activeSelf());
    EXPECT_EQ(swap->_amountText->text, "1");
    game.Advance(1.0);
    EXPECT_EQ(On(a[0], a[1]), car);
    EXPECT_EQ(On(b[0], b[1]), bike);

    // The second swap costs the price.
    game.Click("Booster3");
    TapCell(game, a[0], a[1]);
    TapCell(game, b[0], b[1]);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100 - swap->normalPrice);
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(3), 0);
}

// Records which stage shows, frame by frame.
std::vector<int> Watch(GameRun& game, double seconds) {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        game.Frames(1);
        const int s = Tutorial::Instance->ShownStage();
        if (shown.empty() || shown.back() != s) shown.push_back(s);
    }
    return shown;
}

TEST(ScreensScenarioTest, QuickAdvancesSkipTheStagesBetweenAndTheLastTapEndsTheGuide) {
    GameRun game(2);  // the tutorial with the booster stages in the middle
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Helping Hand"); }));
    Tutorial* guide = Tutorial::Instance.Get();
    ASSERT_EQ(guide->StageCount(), 4);
    EXPECT_EQ(Watch(game, 1.0), (std::vector<int>{-1, 0}));
    EXPECT_TRUE(game.Visible("SkipTutorialHint"));

    guide->ProgressStageTap();
    guide->ProgressStageTap();
    guide->ProgressStageTap();
    EXPECT_EQ(guide->_stageNum, 3);
    // Every pending show runs, each showing the latest stage; stages 1 and 2 never show.
    EXPECT_EQ(Watch(game, 2.0), (std::vector<int>{-1, 3}));
    EXPECT_EQ(Current()->GetLevelType(), LevelType::Tutorial);

    game.Advance(0.5);  // the board is free again
    game.Click("SkipTutorialHint");
    EXPECT_EQ(Current()->GetLevelType(), LevelType::Common);
    EXPECT_EQ(guide->ShownStage(), -1);
    EXPECT_FALSE(Player::Instance->_blockTaps);
    guide->ProgressStageTap();  // past the end: nothing
    EXPECT_EQ(guide->_stageNum, 4);
    EXPECT_EQ(Watch(game, 2.0), std::vector<int>{-1});
}

TEST(ScreensScenarioTest, TheGrantButtonUnlocksTheBoosterAndAWinPutsTheHintAway) {
    GameRun game(2);
    PlayerPrefsManager::SetCoins(100);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Helping Hand"); }));
    game.Advance(1.0);
    game.Click("SkipTutorialHint");
    game.Advance(1.5);
    ASSERT_EQ(Tutorial::Instance->ShownStage(), 1);
    BoosterButton* pull = UIBoosters::Instance->_boosterButtons[0].Get();
    EXPECT_TRUE(pull->IsLocked());
    game.ClickWhenReady("GrantBooster");
    EXPECT_FALSE(pull->IsLocked());
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(1), 1);
    EXPECT_EQ(pull->_amountText->text, "1");
    EXPECT_EQ(Tutorial::Instance->_stageNum, 2);
    // Its unlock level is this tutorial's: the first pull is free here.
    EXPECT_TRUE(pull->_freeText->gameObject().activeSelf());

    game.Advance(1.0);
    ASSERT_EQ(Tutorial::Instance->ShownStage(), 2);
    game.Click("Booster1");  // through the hint: the parked helicopter takes its riders
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(1), 0);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
    EXPECT_EQ(Tutorial::Instance->_stageNum, 3);
    game.Advance(1.5);
    ASSERT_EQ(Tutorial::Instance->ShownStage(), 3);
    Current()->Win();
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Finish); }));
    EXPECT_EQ(Tutorial::Instance->ShownStage(), -1);
    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    EXPECT_EQ(Tutorial::Instance->ShownStage(), -1);
}

}  // namespace

namespace {

// Window rectangles of the shown stage's cut-out and text card.
struct StageRects {
    Engine::UI::Rect cut, card;
};
StageRects Shown() {
    Tutorial* guide = Tutorial::Instance.Get();
    const Tutorial::TutorialStage& stage = guide->_tutorialStages[static_cast<size_t>(guide->ShownStage())];
    const auto* card = stage._stageText->gameObject().parent()->GetComponent<Engine::UI::RectTransform>();
    return {stage._cutOut->windowRect(), card->windowRect()};
}
bool Overlap(const Engine::UI::Rect& a, const Engine::UI::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ScreensScenarioTest, TheFirstGuideLeavesTheTrayInSightAndFollowsItsCarWhenTheWindowChanges) {
    GameRun game(0);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("First Ride") && Tutorial::Instance->ShownStage() == 0; }));
    game.Advance(1.0);
    struct Size {
        int w, h;
    };
    for (Size size : {Size{540, 960}, Size{400, 1000}, Size{412, 960}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Engine::Screen::SetSize(size.w, size.h);
        game.Advance(1.5);  // the camera refits the board to the new shape
        Engine::Vector2 car;
        ASSERT_TRUE(Commute::BoardScene::CellOnScreen({1, 1}, car));
        const StageRects r = Shown();
        EXPECT_NEAR(r.cut.center().x, car.x, 4.0f);
        EXPECT_NEAR(r.cut.center().y, car.y, 4.0f);
        EXPECT_FALSE(Overlap(r.card, r.cut));
        // The parking the text talks about lies between the queues and the board.
        for (const auto& base : BaseTray::Instance->_allBases) {
            const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(base->transform().position());
            EXPECT_FALSE(r.card.Contains({at.x, at.y})) << "the card covers a parking base";
            // The whole tray fits, also at the narrowest shape (9:21).
            for (float side : {-0.5f, 0.5f}) {
                const Engine::Vector3 edge = Engine::Camera::main()->WorldToScreenPoint(
                    base->transform().position() + Engine::Vector3{side * base->transform().lossyScale().x, 0, 0});
                EXPECT_GE(edge.x, 0);
                EXPECT_LE(edge.x, static_cast<float>(size.w));
            }
        }
    }
    Engine::Screen::SetSize(540, 960);
}

}  // namespace
