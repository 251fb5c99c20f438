// The booster bar over a real board: selections, the charge of a use, the
// start amounts of the first launch, the free use on the unlock level and the
// picks of swap and send through the real pointer ray.
#include <gtest/gtest.h>

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

#include "tests/Game/UI/Boosters/BoosterBarSupport.h"

using TestSupport::BoosterBarLevel;

namespace {

void Give(int n, int count) { PlayerPrefsManager::SetBoosterUses(n, count); }

TEST(UIBoostersTest, FirstLaunchRewritesTheHeldCountsAndUndoesAGrant) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(0);
    for (int n = 1; n <= 4; ++n) Give(n, 9);
    L.bar->UpdateBoostersAmounts();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(L.Held(n), 2) << n;
    L.bar->AddBooster(BoosterType::Booster_3, 5);
    EXPECT_EQ(L.Held(3), 2);
    EXPECT_EQ(L.Button(3)->_amountText->text, "2");

    PlayerPrefsManager::SetLevelIndex(1);
    L.bar->AddBooster(BoosterType::Booster_3, 5);
    EXPECT_EQ(L.Held(3), 7);
    EXPECT_EQ(L.Button(3)->_amountText->text, "7");
    L.bar->AddBooster(BoosterType::None, 5);
    for (int n : {1, 2, 4}) EXPECT_EQ(L.Held(n), 2) << n;
}

TEST(UIBoostersTest, NoHeldBoosterMeansNoSelection) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(1000);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (int held : {0, -1}) {
            Give(n, held);
            L.Select(n);
            EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
            EXPECT_FALSE(L.parts.player->_blockTaps);
            EXPECT_EQ(PlayerPrefsManager::Coins(), 1000);
        }
    }
    EXPECT_EQ(L.log.pulls + L.log.reverts, 0);
}

TEST(UIBoostersTest, AUseCostsOneHeldBoosterAndThePrice) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(100);
    Give(2, 3);
    L.Tap(0, 1);  // a last move to undo
    L.bar->UpdateBoostersAmounts();
    L.Select(2);
    EXPECT_EQ(L.log.reverts, 1);
    EXPECT_EQ(L.Held(2), 2);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 80);
    EXPECT_EQ(L.Button(2)->_amountText->text, "2");
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    // The counter was redrawn from the saved balance.
    EXPECT_EQ(UICoins::Instance->_textCoinsCnt->text, "80");

    // An undo the board refuses is not charged, but still ends the selection.
    L.log.revertSucceeds = false;
    L.Select(2);
    EXPECT_EQ(L.log.reverts, 2);
    EXPECT_EQ(L.Held(2), 2);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 80);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
}

TEST(UIBoostersTest, AFailedPullStaysSelectedAndChargesNothing) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(100);
    Give(1, 1);
    // Nothing parked yet: the board is not even asked.
    L.Select(1);
    EXPECT_EQ(L.log.pulls, 0);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::Booster_1);
    L.Select(1);  // the same button again does nothing
    EXPECT_EQ(L.log.pulls, 0);

    L.bar->ResetBoosters();
    L.Tap(0, 1);
    L.log.pullSucceeds = false;
    L.Select(1);
    EXPECT_EQ(L.log.pulls, 1);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::Booster_1);
    EXPECT_EQ(L.Held(1), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);

    L.bar->ResetBoosters();
    L.log.pullSucceeds = true;
    L.Select(1);
    EXPECT_EQ(L.Held(1), 0);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 90);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
}

TEST(UIBoostersTest, FreeOnItsUnlockLevelUntilTheFirstUse) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(4);  // booster 4 unlocks at index 4, booster 3 at 6
    PlayerPrefsManager::SetCoins(15);
    Give(4, 2);
    L.bar->Show();
    BoosterButton* send = L.Button(4);
    EXPECT_FALSE(send->IsLocked());
    EXPECT_EQ(send->boosterPrice, 0);
    EXPECT_TRUE(send->_freeText->gameObject().activeSelf());
    EXPECT_FALSE(send->_priceText->gameObject().activeSelf());
    EXPECT_TRUE(send->_thisButton->interactable);
    // Booster 3 is still locked: its lock block shows and catches the pointer.
    EXPECT_TRUE(L.Button(3)->IsLocked());
    EXPECT_TRUE(L.Button(3)->_lockedBlockCg->blocksRaycasts);
    EXPECT_EQ(L.Button(3)->_lockedLevelRequiredText->text, "Level 7");
    EXPECT_EQ(L.Button(3)->_usesBlockCg->alpha, 0);

    L.Select(4);
    EXPECT_TRUE(L.parts.player->_blockTaps);
    L.Tap(2, 3);  // the pick
    ASSERT_EQ(L.log.sends.size(), 1u);
    EXPECT_EQ(L.log.sends[0], L.Vehicle(2, 3));
    EXPECT_EQ(PlayerPrefsManager::Coins(), 15);
    EXPECT_EQ(L.Held(4), 1);
    EXPECT_FALSE(L.parts.player->_blockTaps);
    // The price is back, and now more than the balance.
    EXPECT_EQ(send->boosterPrice, 40);
    EXPECT_TRUE(send->_priceText->gameObject().activeSelf());
    EXPECT_FALSE(send->_freeText->gameObject().activeSelf());
    EXPECT_EQ(send->_priceText->text, "40");
    EXPECT_FALSE(send->_thisButton->interactable);
    EXPECT_EQ(send->_priceText->color, send->notEnough);
}

TEST(UIBoostersTest, ASendIsChargedWhateverTheBoardDoesWithIt) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(100);
    Give(4, 1);
    UIBoosters::boardMoves.setTargetBooster = nullptr;  // a board that cannot send at all
    L.Select(4);
    L.Tap(2, 3);
    EXPECT_EQ(L.Held(4), 0);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 60);
    EXPECT_FALSE(L.Vehicle(2, 3)->removed);
}

TEST(UIBoostersTest, SwapPicksTwoVehiclesAndHopsThemOntoEachOthersCell) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(100);
    Give(3, 2);
    GamePiece* a = L.Vehicle(0, 1);
    GamePiece* b = L.Vehicle(2, 3);
    L.Select(3);
    L.Tap(0, 1);
    EXPECT_EQ(L.bar->_targetPiece1.Get(), a);
    ASSERT_EQ(L.log.pickedUp.size(), 1u);
    EXPECT_FALSE(a->removed);  // the board did not take the tap
    L.Tap(2, 3);
    ASSERT_EQ(L.log.hops.size(), 2u);
    EXPECT_EQ(L.log.hops[0], std::make_pair(a, L.Cell(2, 3)));
    EXPECT_EQ(L.log.hops[1], std::make_pair(b, L.Cell(0, 1)));
    EXPECT_EQ(L.Held(3), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 70);
    EXPECT_EQ(L.log.returned, std::vector<GamePiece*>{a});
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    EXPECT_FALSE(L.parts.player->_blockTaps);
}

TEST(UIBoostersTest, SwapWithItselfOrWithEmptyBoardIsCancelledWithoutCharge) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(100);
    Give(3, 2);
    GamePiece* a = L.Vehicle(0, 1);

    // The same vehicle twice.
    L.Select(3);
    L.Tap(0, 1);
    L.Tap(0, 1);
    EXPECT_TRUE(L.log.hops.empty());
    EXPECT_EQ(L.log.returned, std::vector<GamePiece*>{a});
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);

    // A press on a cell with no vehicle while waiting for the second pick.
    L.Select(3);
    L.Tap(0, 1);
    L.Tap(1, 1);
    EXPECT_TRUE(L.log.hops.empty());
    EXPECT_EQ(L.log.returned.size(), 2u);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    EXPECT_FALSE(L.parts.player->_blockTaps);

    EXPECT_EQ(L.Held(3), 2);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
}

TEST(UIBoostersTest, AVehicleThatLeftItsCellCannotBePicked) {
    BoosterBarLevel L("sends.json");
    PlayerPrefsManager::SetLevelIndex(5);
    PlayerPrefsManager::SetCoins(100);
    Give(4, 1);
    GamePiece* red = L.Vehicle(0, 1);
    L.Tap(0, 1);  // the red car drives off
    ASSERT_TRUE(red->removed);
    L.Select(4);
    L.Step(2);
    // Press and release right on the driving car: the ray does hit it.
    Engine::Vector3 s = Engine::Camera::main()->WorldToScreenPoint(red->transform().position());
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(Engine::Camera::main()->ScreenPointToRay({s.x, s.y}), hit));
    ASSERT_EQ(hit.gameObject()->GetComponent<GamePiece>(), red);
    L.pointer.Press({s.x, s.y});
    L.Step();
    L.pointer.Release({s.x, s.y});
    L.Step();
    EXPECT_TRUE(L.log.sends.empty());
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    EXPECT_EQ(L.Held(4), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
}

}  // namespace
