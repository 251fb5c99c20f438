// The win and lose screens as the scene builds them: their animation state
// machines from the shipped assets end in the events that close them, the
// reward's coin shower, and the delayed continue and retry buttons pressed
// through the pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/MovesTracker.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/UICoins.h"
#include "Game/Scripts/UI/UILoseScreen.h"
#include "Game/Scripts/UI/UIWinScreen.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"
#include "Game/Scripts/UI/UiKit.h"
#include "tests/Game/UI/ScreenSupport.h"

using Commute::ScreenElements;

namespace {

struct WinScreenTest : ::testing::Test, TestSupport::ShippedScreens {
    WinScreenTest() {
        Build([this](Engine::GameObject& root) {
            coins = ScreenElements::BuildCoinCounter(
                *UiKit::Box("Coins", &root, UiKit::Place::At({1, 1}, {-40, -60}, {320, 116})));
            Engine::GameObject* icon = &coins->transform().Find("Pill/CoinIcon")->gameObject();
            win = ScreenElements::BuildWinScreen(*UiKit::Box("WinScreen", &root, UiKit::Place::Fill()), icon);
        });
        game = scene.CreateGameObject("Game")->AddComponent<GameManager>();
        moves = scene.CreateGameObject("Moves")->AddComponent<MovesTracker>();
        ui = scene.CreateGameObject("UIManager")->AddComponent<UIManager>();
        ui->_stateViews = {{"ActionPhase", UIState::ActionPhase, {coins}}, {"Finish", UIState::Finish, {win, coins}}};
        ui->Init();
        ui->ChangeState(UIState::ActionPhase);
        Advance(0.5);
    }
    // The level is won with this reward and these moves left.
    void Win(int reward, int movesLeft) {
        game->_coinsAddByLvl = reward;
        moves->InitForLevel(movesLeft, true, false);
        PlayerPrefsManager::SetCoins(PlayerPrefsManager::Coins() + reward);
        ui->ChangeState(UIState::Finish);
    }
    int FlyingCoins() const { return static_cast<int>(win->_listCoins.size()); }
    std::string Counter() const { return coins->_textCoinsCnt->text; }
    std::string Reward() const { return win->_winScreenCoins->_text->text; }

    UICoins* coins = nullptr;
    UIWinScreen* win = nullptr;
    GameManager* game = nullptr;
    MovesTracker* moves = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(WinScreenTest, TheShowerHasAFifthOfTheRewardPerCoinAndCountsUpToTheBalance) {
    struct Case {
        int reward, movesLeft, coins;
    };
    // A budget that is not counted (-1) has no moves to convert.
    for (Case c : {Case{0, 0, 0}, Case{4, 0, 0}, Case{5, 0, 1}, Case{20, -1, 4}}) {
        SCOPED_TRACE(std::to_string(c.reward) + " coins, " + std::to_string(c.movesLeft) + " moves");
        PlayerPrefsManager::SetCoins(100);
        coins->UpdateText();
        const size_t hapticsBefore = haptics();
        Win(c.reward, c.movesLeft);
        EXPECT_EQ(Reward(), std::string("+").append(std::to_string(c.reward)));
        EXPECT_EQ(Counter(), "100");
        Advance(0.59);  // the counter's show has not ended yet
        EXPECT_EQ(FlyingCoins(), 0);
        Advance(0.05);
        EXPECT_EQ(FlyingCoins(), c.coins);
        if (c.coins == 0) {
            EXPECT_EQ(haptics(), hapticsBefore + 1);  // at once, with nothing to fly
        }
        // The landing coins climb the counter to the saved balance, which
        // already holds the reward, never past it.
        int last = 100;
        for (int step = 0; step < 50; ++step) {
            Advance(0.05);
            const int shown = std::stoi(Counter());
            EXPECT_GE(shown, last);
            EXPECT_LE(shown, 100 + c.reward);
            last = shown;
        }
        EXPECT_EQ(Counter(), std::to_string(100 + c.reward));
        EXPECT_EQ(PlayerPrefsManager::Coins(), 100 + c.reward);
        EXPECT_EQ(FlyingCoins(), 0);  // cleaned up once every coin has landed
        EXPECT_EQ(haptics(), hapticsBefore + 1);
        ASSERT_TRUE(Click("ContinueButton"));
        Advance(0.5);
        EXPECT_FALSE(win->gameObject().activeSelf());
        ui->ChangeState(UIState::ActionPhase);
        Advance(0.5);
    }
}

// Moves left become coins: each flies into the reward, five coins a move,
// saved at once; then the shower flies a coin a move and a fifth of the
// reward, counting the counter up to the balance that holds them all.
TEST_F(WinScreenTest, MovesLeftBecomeCoinsBeforeTheShower) {
    PlayerPrefsManager::SetCoins(100);
    coins->UpdateText();
    Win(22, 3);
    EXPECT_EQ(Reward(), "+22");
    EXPECT_EQ(PlayerPrefsManager::Coins(), 122);
    Advance(0.64);  // the counter's show has ended: the moves are saved as coins
    EXPECT_EQ(PlayerPrefsManager::Coins(), 137);
    EXPECT_EQ(FlyingCoins(), 0);
    int mostFlying = 0;
    for (int step = 0; step < 200 && Counter() != "137"; ++step) {
        Advance(0.05);
        mostFlying = std::max(mostFlying, FlyingCoins());
        EXPECT_LE(std::stoi(Counter()), 137);
    }
    EXPECT_EQ(Reward(), "+37");
    EXPECT_EQ(mostFlying, 3 + 22 / 5);
    EXPECT_EQ(Counter(), "137");
    EXPECT_EQ(moves->MovesLeft(), 3) << "the budget itself is not spent by the show";
}

TEST_F(WinScreenTest, ContinueComesAfterItsDelayAndClosesTheScreenThroughItsAnimation) {
    Win(20, 0);
    Frame();
    EXPECT_FALSE(Click("ContinueButton"));
    Advance(0.7);
    EXPECT_FALSE(Click("ContinueButton"));
    Advance(0.35);  // past ContinueButtonDelay, and the button has grown in
    ASSERT_TRUE(Click("ContinueButton"));
    // Pressing while the coins are still flying: they fly on until the hide ends.
    EXPECT_GT(FlyingCoins(), 0);
    EXPECT_EQ(win->_animator->currentState(), "Hide");
    Advance(0.25);
    EXPECT_TRUE(win->gameObject().activeSelf());
    Click("ContinueButton");  // a second press during the hide changes nothing
    Advance(0.1);
    EXPECT_FALSE(win->gameObject().activeSelf());
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_FALSE(win->_coinsToCounterSequence.IsActive());
    // Every coin is gone from the scene, not only from the list.
    EXPECT_EQ(scene.Find("FlyingCoin"), nullptr);
}

TEST_F(WinScreenTest, ASecondWinStartsTheRewardCounterFromItsOwnPlace) {
    UIWinScreenCoins* reward = win->_winScreenCoins.Get();
    const Engine::Vector2 home = reward->GetComponent<Engine::UI::RectTransform>()->anchoredPosition();
    Win(20, 2);
    Advance(1.0);
    reward->MoveToFinalPosition();
    reward->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(home + Engine::Vector2{300, 200});
    Advance(3.0);
    ASSERT_TRUE(Click("ContinueButton"));
    Advance(0.5);
    ui->ChangeState(UIState::ActionPhase);
    Win(20, 0);
    EXPECT_EQ(reward->GetComponent<Engine::UI::RectTransform>()->anchoredPosition(), home);
    EXPECT_EQ(Reward(), "+20");
}

struct LoseScreenTest : ::testing::Test, TestSupport::ShippedScreens {
    LoseScreenTest() {
        Build([this](Engine::GameObject& root) {
            lose = ScreenElements::BuildLoseScreen(*UiKit::Box("LoseScreen", &root, UiKit::Place::Fill()));
        });
        Frame();
        lose->gameObject().SetActive(false);
    }
    UILoseScreen* lose = nullptr;
};

TEST_F(LoseScreenTest, RetryOnlyAfterTheWaitAndEachShowStartsItAfresh) {
    lose->Show();
    EXPECT_TRUE(lose->_textMoves->activeSelf());
    Advance(0.40);
    EXPECT_FALSE(lose->_btnRetry->gameObject().activeSelf());
    EXPECT_FALSE(Click("RetryButton"));
    // Closing the screen ends the wait; the next show waits anew.
    lose->gameObject().SetActive(false);
    lose->Show();
    Advance(0.40);
    EXPECT_FALSE(lose->_btnRetry->gameObject().activeSelf());
    Advance(0.1);
    EXPECT_TRUE(lose->_btnRetry->gameObject().activeSelf());
    Advance(0.3);
    ASSERT_TRUE(Click("RetryButton"));
    EXPECT_EQ(lose->_animator->currentState(), "Hide");
    Advance(0.35);
    EXPECT_FALSE(lose->gameObject().activeSelf());
}

}  // namespace
