// The booster bar over a real board: selections, the charge of a use, the
// start amounts of the first launch, the free use on the unlock level, and
// the uses themselves with the picks of swap and send through the real
// pointer ray.
#include <gtest/gtest.h>

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "tests/Game/UI/Boosters/BoosterBarSupport.h"

using TestSupport::BoosterBarLevel;

namespace {

void Give(int n, int count) { PlayerPrefsManager::SetBoosterUses(n, count); }

// A level past the first launch, with money to spend.
struct Bar : BoosterBarLevel {
    explicit Bar(const std::string& fixture, int coins = 100) : BoosterBarLevel(fixture) {
        PlayerPrefsManager::SetLevelIndex(5);
        PlayerPrefsManager::SetCoins(coins);
    }
    int Parked() const { return parts.tray->OccupiedTrayCells(); }
};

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
    Bar L("boosters.json");
    L.Tap(1, 1);
    L.Settle();  // a parked vehicle and a last move, so pull and undo could act
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (int held : {0, -1}) {
            Give(n, held);
            L.Select(n);
            EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
            EXPECT_FALSE(L.parts.player->_blockTaps);
        }
    }
    L.Settle();
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
    EXPECT_EQ(L.Parked(), 1);
    EXPECT_TRUE(L.Vehicle(1, 1) == nullptr || L.Vehicle(1, 1)->removed);
}

TEST(UIBoostersTest, UndoCostsOneHeldBoosterAndThePriceOnlyWhenTheBoardUndoes) {
    Bar L("boosters.json");
    Give(2, 3);
    GamePiece* blue = L.Vehicle(1, 1);
    L.Tap(1, 1);
    // Still driving: the board refuses, nothing is charged, the selection ends.
    L.Select(2);
    EXPECT_EQ(L.Held(2), 3);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);

    L.Settle();
    ASSERT_TRUE(blue->onBase);
    L.Select(2);
    EXPECT_EQ(L.Held(2), 2);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 80);
    EXPECT_EQ(L.Button(2)->_amountText->text, "2");
    EXPECT_EQ(UICoins::Instance->_textCoinsCnt->text, "80");
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    L.Settle();
    EXPECT_EQ(L.Cell(1, 1)->_placedPiece.Get(), blue);
    EXPECT_EQ(L.Parked(), 0);
}

TEST(UIBoostersTest, AFailedPullStaysSelectedAndChargesNothing) {
    Bar L("boosters.json");
    Give(1, 1);
    // Nothing parked yet.
    L.Select(1);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::Booster_1);
    L.Select(1);  // the same button again does nothing
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::Booster_1);

    // A parked vehicle nobody in the queues wants.
    L.bar->ResetBoosters();
    L.Tap(1, 1);
    L.Settle();
    L.Select(1);
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::Booster_1);
    EXPECT_EQ(L.Held(1), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);

    // The red car parks behind a yellow passenger: the pull fetches its three.
    L.bar->ResetBoosters();
    GamePiece* red = L.Vehicle(0, 1);
    L.Tap(0, 1);
    L.Settle();
    ASSERT_EQ(red->_contains(), 0);
    L.Select(1);
    EXPECT_EQ(red->_contains(), 3);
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

    GamePiece* plane = L.Vehicle(2, 3);  // walled in: only a send gets it out
    L.Select(4);
    EXPECT_TRUE(L.parts.player->_blockTaps);
    L.Tap(2, 3);
    EXPECT_TRUE(plane->removed);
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
    L.Settle();
    EXPECT_TRUE(plane->onBase);
}

TEST(UIBoostersTest, ASendWithEveryBaseTakenIsStillCharged) {
    Bar L("boosters.json");
    Give(4, 1);
    // Four sends take the four open bases at once, long before anyone arrives.
    for (int col = 0; col < 4; ++col) L.Tap(col, 1);
    ASSERT_EQ(L.parts.player->getFreeBase(), nullptr);
    GamePiece* pink = L.Vehicle(3, 2);
    L.Select(4);
    L.Tap(3, 2);
    EXPECT_FALSE(pink->removed);
    EXPECT_EQ(L.Held(4), 0);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 60);
}

TEST(UIBoostersTest, SwapPicksTwoVehiclesAndHopsThemOntoEachOthersCell) {
    Bar L("boosters.json");
    Give(3, 2);
    GamePiece* red = L.Vehicle(0, 1);
    GamePiece* pink = L.Vehicle(3, 2);
    L.Select(3);
    L.Tap(0, 1);
    EXPECT_EQ(L.bar->_targetPiece1.Get(), red);
    EXPECT_TRUE(L.Marked(red));
    EXPECT_FALSE(red->removed);  // the board did not take the tap
    L.Tap(3, 2);
    EXPECT_EQ(L.Held(3), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 70);
    EXPECT_FALSE(L.Marked(red));
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    EXPECT_FALSE(L.parts.player->_blockTaps);
    L.Settle();
    EXPECT_EQ(L.Cell(0, 1)->_placedPiece.Get(), pink);
    EXPECT_EQ(L.Cell(3, 2)->_placedPiece.Get(), red);
}

TEST(UIBoostersTest, SwapWithItselfOrWithEmptyBoardIsCancelledWithoutCharge) {
    Bar L("boosters.json");
    Give(3, 2);
    GamePiece* red = L.Vehicle(0, 1);

    // The same vehicle twice.
    L.Select(3);
    L.Tap(0, 1);
    L.Tap(0, 1);
    EXPECT_FALSE(L.Marked(red));
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);

    // A press on a cell with no vehicle while waiting for the second pick.
    L.Select(3);
    L.Tap(0, 1);
    EXPECT_TRUE(L.Marked(red));
    L.Tap(1, 2);
    EXPECT_FALSE(L.Marked(red));
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    EXPECT_FALSE(L.parts.player->_blockTaps);

    L.Settle();
    EXPECT_EQ(L.Cell(0, 1)->_placedPiece.Get(), red);
    EXPECT_FALSE(red->removed);
    EXPECT_EQ(L.Held(3), 2);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
}

TEST(UIBoostersTest, AVehicleThatLeftItsCellCannotBePicked) {
    Bar L("boosters.json");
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
    EXPECT_EQ(L.bar->_selectedBooster, BoosterType::None);
    EXPECT_EQ(L.Held(4), 1);
    EXPECT_EQ(PlayerPrefsManager::Coins(), 100);
}

}  // namespace
