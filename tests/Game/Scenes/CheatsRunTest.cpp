// The developers' cheat menu and capture keys on the real game scene, and
// the same game without developer mode, where none of it exists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/App/StateDump.h"
#include "Game/Scenes/CheatScene.h"
#include "Game/Scripts/Cheats/CheatHandCursor.h"
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Cheats/EzCheatsWindow.h"
#include "Game/Scripts/Cheats/UIFps.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Creatives/CameraSwitcher.h"
#include "tests/Game/Cheats/DeveloperModeScope.h"
#include "tests/Game/Scenes/CommuteRun.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::DeveloperModeScope;
using TestSupport::GameRun;

// Passed to GameRun as the saved level index. Indices 0 to 2 are the tutorials, so index 3 is the
// first regular level.
constexpr int kTutorials = 3;

// Works on the control itself, found by its caption, so the menu need not be open. A toggle is
// flipped rather than set, which means that a second press undoes the first. A missing caption
// fails the test but returns just from this helper, not from the test that called it.
void Press(EzCheats& cheats, const std::string& caption) {
    auto control = cheats.FindControl(caption);
    ASSERT_TRUE(control) << caption;
    if (control->kind() == EzCheatsControl::Kind::Toggle) control->SetIsOn(!control->isOn());
    else control->Click();
}

// Holds the key for one frame and leaves it up for another, so the game sees a separate press each
// time, even when the same key follows.
void Key(GameRun& game, Engine::KeyCode k) {
    game.pointer.KeyDown(k);
    game.Frames(1);
    game.pointer.KeyUp(k);
    game.Frames(1);
}

TEST(CheatsRunTest, TheGeneralTabGrantsSwitchesAndLaunchesOnTheRealGame) {
    // Declared before the game so that developer mode is already on while the scene is built, and
    // still on while it is torn down.
    DeveloperModeScope dev(true);
    GameRun game(kTutorials);
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start) && game.Visible("CheatsOpenButton"); }));
    EzCheats& cheats = *EzCheats::Instance;
    EXPECT_FALSE(game.Visible("CheatsCloseButton"));
    game.ClickWhenReady("CheatsOpenButton");
    ASSERT_TRUE(cheats.IsOpen());
    EXPECT_TRUE(game.Visible("CheatsCloseButton"));
    EXPECT_EQ(cheats.ActiveTab(), EzCheatsWindow::kGeneralTab);

    // The starting amounts are read first and the checks are made on the difference, so they do
    // not depend on what a new save holds.
    const int coins = PlayerPrefsManager::Coins();
    const int secondBoosters = PlayerPrefsManager::BoosterUses(2);
    Press(cheats, "+1000$");
    Press(cheats, "+1000$");
    Press(cheats, "+50$");
    Press(cheats, "B2 + 1");
    // Two presses of 1000 and one of 50 make 2050, and the single booster press is worth ten uses.
    EXPECT_EQ(PlayerPrefsManager::Coins(), coins + 2050);
    EXPECT_EQ(PlayerPrefsManager::BoosterUses(2), secondBoosters + 10);

    Press(cheats, "Unlimited Moves");
    Press(cheats, "Switch Level Transition");
    // Both switches are flipped from their starting values: unlimited moves begins off and the
    // smooth transition begins on.
    EXPECT_TRUE(cheats.UnlimitedMoves());
    EXPECT_FALSE(cheats.SmoothLevelTransition());

    // Passing true includes inactive objects, which is needed because the counter stays inactive
    // until its cheat is pressed.
    auto* fps = game.scene.FindObjectOfType<UIFps>(true);
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->gameObject().activeInHierarchy());
    Press(cheats, "FPS");
    game.Frames(5);
    EXPECT_TRUE(game.Visible("FpsCounter"));
    EXPECT_EQ(fps->_text->text, "Fps: 59");

    auto* start = game.scene.FindObjectOfType<UIManager>(true)->_mainMenuCanvasGroup.Get();
    game.Advance(1);  // the start screen has faded in
    ASSERT_FLOAT_EQ(start->alpha, 1);
    Press(cheats, "Switch UI Visibility");
    EXPECT_FLOAT_EQ(start->alpha, 0);
    // The second press brings the interface back for the steps that follow.
    Press(cheats, "Switch UI Visibility");

    // Level 4 of the regular ones: the saved index counts the tutorials first.
    auto* window = game.scene.FindObjectOfType<EzCheatsWindow>(true);
    auto levels = window->LevelSelection();
    const int chosen = kTutorials + 3;
    // Index 3 + 3 = 6 is the fourth regular level. Its name is read now and compared with the
    // level that is running after the launch.
    const std::string name = window->LevelNames().at(chosen);
    levels->Select(chosen);
    Press(cheats, "Launch");
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), chosen);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing(name); }));

    // Reopened after a launch, the level chooser shows the level in play.
    levels->Select(0);
    game.ClickWhenReady("CheatsCloseButton");
    EXPECT_FALSE(cheats.IsOpen());
    game.ClickWhenReady("CheatsOpenButton");
    // The choice of 0 was made without launching, so reopening the menu must replace it with the
    // launched index, 6.
    EXPECT_EQ(levels->selected(), chosen);
    game.ClickWhenReady("CheatsCloseButton");

    // The win button ends the level through its rules.
    game.ClickWhenReady("CheatWinButton");
    // Checked on the level itself, so the button has to end the level in play and not just show an
    // end screen.
    EXPECT_TRUE(GameManager::Instance->CurLevel()->_levelEnded);
    Press(cheats, "Switch Win/Lose Buttons");
    EXPECT_FALSE(game.Visible("CheatWinButton"));

    // The hands come and go with their switches.
    auto* hand = game.scene.FindObjectOfType<CheatHandCursor>(true);
    auto* handV2 = game.scene.FindObjectOfType<CheatHandCursorV2>(true);
    Press(cheats, "Switch Cheat Hand");
    Press(cheats, "Switch Cheat Hand V2");
    // The first hand is checked both for its own flag and for its object being active, since
    // switching it off deactivates the object.
    EXPECT_TRUE(hand->visible() && hand->gameObject().activeInHierarchy());
    EXPECT_TRUE(handV2->visible());
    Press(cheats, "Switch Cheat Hand");
    EXPECT_FALSE(hand->gameObject().activeInHierarchy());

    // Comes last because it clears the coins and the saved index that the steps above rely on.
    Press(cheats, "Reset Saves");
    EXPECT_EQ(PlayerPrefsManager::Coins(), 0);
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 0);
}

TEST(CheatsRunTest, TheCaptureKeysFlyToTheViewpointsAndBackToThePlayView) {
    DeveloperModeScope dev(true);
    GameRun game(kTutorials);
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return !game.PlayedLevel().empty(); }));
    game.Advance(1.5);
    auto* switcher = game.scene.FindObjectOfType<CameraSwitcher>(true);
    ASSERT_NE(switcher, nullptr);
    ASSERT_EQ(switcher->_cameraLocations.size(), 3u);
    CameraController* rig = CameraController::Instance.Get();
    // Taken after the wait above, so that the camera has settled and this is the place the S key
    // must return it to.
    const Engine::Vector3 play = rig->_pivot->transform().position();

    Key(game, Engine::KeyCode::D);
    EXPECT_EQ(rig->_currentDestination.Get(), switcher->_cameraLocations[0].Get());
    const Engine::Vector3 view = switcher->_cameraLocations[0]->transform().position();
    const float away = (play - view).Magnitude();
    // The switch speed is a slow glide, made for footage.
    game.Advance(3);
    // The camera must have covered over 30% of the way in three seconds: from 10 units away, it
    // must be less than 7 from the viewpoint. Arrival is not expected yet.
    EXPECT_LT((rig->_pivot->transform().position() - view).Magnitude(), 0.7f * away);

    Key(game, Engine::KeyCode::S);
    // The way back leads to the camera location of the level in play, not to one of the switcher's
    // own viewpoints.
    EXPECT_EQ(rig->_currentDestination.Get(), &GameManager::Instance->CurLevel()->APCameraLocation()->gameObject());
    game.Advance(3);
    EXPECT_LT((rig->_pivot->transform().position() - play).Magnitude(), 0.5f);
    // Going back does not move the index, which still stands at the viewpoint that D chose.
    EXPECT_EQ(switcher->currentCameraIdx(), 0);
}

TEST(CheatsRunTest, WithoutDeveloperModeTheDeveloperKeysChangeNeitherTheSaveNorTheGame) {
    DeveloperModeScope player(false);
    GameRun game(kTutorials + 2);
    // The state dump is made of registered sections. Without these two calls the comparison below
    // would leave out the game and the cheats, and could pass while they changed.
    Commute::GameScene::RegisterDumpSections();
    Commute::CheatScene::Register();
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    game.Advance(2);  // the road's own move is over
    auto picture = [] {
        nlohmann::json d = Commute::StateDump::Build();
        // These fields move on with every frame, so with them left in, two dumps taken at
        // different moments could not be equal.
        for (const char* k : {"frames", "time", "unscaledTime"}) d.erase(k);
        return d;
    };
    const nlohmann::json before = picture();
    const Engine::Vector3 camera = CameraController::Instance->_pivot->transform().position();
    for (Engine::KeyCode k : {Engine::KeyCode::R, Engine::KeyCode::U, Engine::KeyCode::M, Engine::KeyCode::A,
                              Engine::KeyCode::D, Engine::KeyCode::S, Engine::KeyCode::W, Engine::KeyCode::F})
        Key(game, k);
    game.Advance(1);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), kTutorials + 2);
    // An exact comparison, which works because the camera was at rest before the first key.
    EXPECT_EQ(CameraController::Instance->_pivot->transform().position(), camera);
    EXPECT_FALSE(game.Visible("CheatsOpenButton"));
    EXPECT_FALSE(before.at("cheats").at("developerMode"));
    // The sections were registered for the whole process, so they are removed before another test
    // builds a dump.
    Commute::StateDump::Clear();
}

TEST(CheatsRunTest, AScriptOpensTheMenuAndPressesCheatsByCaption) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("commute-cheats-run-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the run begins without
    // a save and the coins can be checked as an exact total.
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "cheats.script") << "wait 1.5\n"
                                            "click CheatsOpenButton\n"
                                            "cheat \"+1000$\"\n"
                                            "cheat \"Unlimited Moves\" on\n"
                                            "cheat FPS\n"
                                            "cheat Launch 5   # the third regular level\n"
                                            "wait 1\n";
    // The launch starts at index 3 and the script then launches index 5, so the dump shows whether
    // the cheat moved the game on. With three tutorials at 0 to 2, index 5 is the third regular
    // level.
    auto run = TestSupport::RunCommute(work, "--dev --start-level 3 --script " + (work / "cheats.script").string() +
                                                 " --dump-state " + (work / "dump.json").string());
    // Fatal, because a run that failed may not have left a dump to parse.
    ASSERT_EQ(run.exit, 0) << run.err;
    const nlohmann::json dump = nlohmann::json::parse(TestSupport::Slurp(work / "dump.json"));
    EXPECT_EQ(dump.at("coins"), 1000);
    EXPECT_EQ(dump.at("levelIndex"), 5);
    EXPECT_EQ(dump.at("uiState"), "ActionPhase");
    const nlohmann::json& cheats = dump.at("cheats");
    EXPECT_EQ(cheats.at("open"), true);
    EXPECT_EQ(cheats.at("activeTab"), "General");
    EXPECT_EQ(cheats.at("unlimitedMoves"), true);
    EXPECT_EQ(cheats.at("fps"), "Fps: 59");
    EXPECT_EQ(cheats.at("cursor"), false);

    // Without developer mode there is no menu to press.
    std::ofstream(work / "player.script") << "wait 1.5\ncheat \"+1000$\"\n";
    auto refused = TestSupport::RunCommute(work, "--start-level 3 --script " + (work / "player.script").string());
    EXPECT_EQ(refused.exit, 2);
    EXPECT_NE(refused.err.find("player.script:2: cheat: the cheat menu needs developer mode (--dev)"), std::string::npos)
        << refused.err;
    std::ofstream(work / "typo.script") << "cheat \"+1000$ 5\n";
    // Run with --dev, so that the refusal can be put down to the open quote and not to developer
    // mode being off.
    auto typo = TestSupport::RunCommute(work, "--dev --script " + (work / "typo.script").string());
    EXPECT_EQ(typo.exit, 2);
    EXPECT_NE(typo.err.find("typo.script:1: a quote is not closed"), std::string::npos) << typo.err;
    fs::remove_all(work);
}

}  // namespace
