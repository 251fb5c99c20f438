// The tray on its own: which parked vehicle each colour boards next, where
// the bases stand, and which bases the saved level index has opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scenes/BoardSurroundings.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/BoardLayout.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

using C = BlockColor;

// One vehicle to park in a tray slot. It has a seat left while given is below seats.
struct Parked {
    C color;
    int given;  // passengers given to it
    int seats;
};

struct ContentsCase {
    const char* what;
    std::vector<Parked> slots;
    std::vector<int> candidates;  // slot indices, in order
};

class CheckContentsTest : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(CheckContentsTest, PicksPerColourTheFullestVehicleWithASeatLeft) {
    TestSupport::SceneFixture f;
    BaseTray* tray = Engine::GameObject::Create("Tray")->AddComponent<BaseTray>();
    std::vector<GamePiece*> pieces;
    for (const Parked& p : GetParam().slots) {
        Engine::GameObject* g = Engine::GameObject::Create("Vehicle");
        GamePiece* v = g->AddComponent<GamePiece>();
        v->thisColor = p.color;
        // The second colour plays no part in the grouping.
        v->_twoColors = true;
        v->secondColor = C::BLACK;
        // Written directly, so the number of seats comes from the case and not from a vehicle
        // type.
        v->_capacity = p.seats;
        // Marked as parked by hand, since no tap or drive brings the vehicle to the tray here.
        v->onBase = true;
        for (int i = 0; i < p.given; ++i)
            v->_containedPieces.emplace_back(Engine::GameObject::Create("Passenger")->AddComponent<LinePiece>());
        // Only the vehicle is filled in, as the choice is made from the vehicles alone.
        tray->baseContents.push_back({nullptr, v, false});
        pieces.push_back(v);
    }
    // The returned vehicles are turned back into slot indices by pointer. The outer loop follows
    // the returned list, so its order is checked too.
    std::vector<int> got;
    for (GamePiece* v : tray->CheckContents())
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i] == v) got.push_back(static_cast<int>(i));
    EXPECT_EQ(got, GetParam().candidates) << GetParam().what;
}

// In the fourth case BLUE_DARK appears first, at slot 0, but slot 2 holds 1 passenger against 0,
// so that group yields 2. RED follows with 1 and PINK with 3, which gives {2, 1, 3}. Full vehicles
// drop out before the comparison: in the third case the empty red at slot 1 is chosen, not the
// full one at slot 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckContentsTest,
    ::testing::Values(
        ContentsCase{"two reds holding 1 and 2: only the one with 2", {{C::RED, 1, 3}, {C::RED, 2, 3}}, {1}},
        ContentsCase{"a tie goes to the earlier slot", {{C::RED, 1, 3}, {C::RED, 1, 3}}, {0}},
        ContentsCase{"a vehicle with every seat given is none", {{C::RED, 3, 3}, {C::RED, 0, 3}}, {1}},
        ContentsCase{"groups in order of first appearance",
                     {{C::BLUE_DARK, 0, 3}, {C::RED, 2, 3}, {C::BLUE_DARK, 1, 3}, {C::PINK, 0, 2}},
                     {2, 1, 3}},
        ContentsCase{"nothing with a seat left", {{C::RED, 2, 2}, {C::PINK, 3, 3}}, {}}));

// With n usable bases and spacing s, base i is expected at x = (i - (n - 1) / 2) * s. Four bases
// at spacing 1 give -1.5, -0.5, 0.5 and 1.5.
struct LayoutCase {
    int bases;
    float spacing;
    std::vector<float> xs;
};

class TrayLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The usable bases are centred on the tray; the others keep their place.
TEST_P(TrayLayoutTest, CentresTheUsableBasesOnTheTray) {
    TestSupport::SceneFixture f;
    BaseTray* tray = Engine::GameObject::Create("Tray")->AddComponent<BaseTray>();
    tray->_baseSpacing = GetParam().spacing;
    tray->_baseSize = 0.9f;
    tray->_baseAmount = GetParam().bases;
    // One base more than the usable amount, to catch a layout that moves the others too.
    for (int i = 0; i < GetParam().bases + 1; ++i) {
        Engine::GameObject* g = Engine::GameObject::Create("Base", &tray->transform());
        // Starts away from the expected x and z, so that the move along x and the reset of z to 0
        // both show.
        g->transform().SetLocalPosition({100, 0, 7});
        tray->_allBases.emplace_back(g->AddComponent<TrayCell>());
    }
    tray->UpdateTrayVisual();
    for (int i = 0; i < GetParam().bases; ++i) {
        const Engine::Transform& t = tray->_allBases[i]->transform();
        EXPECT_FLOAT_EQ(t.localPosition().x, GetParam().xs[i]) << i;
        EXPECT_FLOAT_EQ(t.localPosition().z, 0) << i;
        EXPECT_FLOAT_EQ(t.localScale().x, 0.9f) << i;
    }
    EXPECT_FLOAT_EQ(tray->_allBases.back()->transform().localPosition().x, 100);
    // The size goes to the extra base as well; only the position is kept for the usable ones.
    EXPECT_FLOAT_EQ(tray->_allBases.back()->transform().localScale().y, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayLayoutTest,
                         ::testing::Values(LayoutCase{3, 2.0f, {-2, 0, 2}}, LayoutCase{4, 1.0f, {-1.5f, -0.5f, 0.5f, 1.5f}},
                                           LayoutCase{1, 1.2f, {0}}));

// A base is open when its unlock level is at or below the index. Index 12 reaches 5 and 9 but not
// 13, so six bases are open.
struct LockCase {
    int levelIndex;
    int open;
};

class BaseLockTest : public ::testing::TestWithParam<LockCase> {};

// The shipped tray: seven bases, opening at levels 0, 0, 0, 0, 5, 9 and 13.
TEST_P(BaseLockTest, TheSavedLevelIndexOpensTheBases) {
    TestSupport::SceneFixture f;
    // Has to be in place before SetLevelIndex stores the index that the tray's Init depends on.
    TestSupport::MemoryPrefs prefs;
    PlayerPrefsManager::SetLevelIndex(GetParam().levelIndex);
    // The tray comes from the scene file itself, so a change to its unlock levels or prices there
    // must be matched in the two tables below.
    const BoardLayout layout = BoardLayout::Load(std::string(COMMUTE_DEFAULT_ASSETS) + "/Scenes/Game.json");
    Engine::GameObject* scene = Engine::GameObject::Create("Board");
    BaseTray* tray = Commute::BoardSurroundings::BuildTray(scene->transform(), 0, layout.tray);
    tray->Init();
    EXPECT_EQ(tray->_baseAmount, GetParam().open);
    EXPECT_EQ(tray->FreeTrayCells(), GetParam().open);
    // Stops the test before the loop can read past the seven entries of either table.
    ASSERT_EQ(tray->_allBases.size(), 7u);
    static const int kUnlock[] = {0, 0, 0, 0, 5, 9, 13};
    static const char* kPrice[] = {"", "", "", "", "250", "400", "600"};
    for (size_t i = 0; i < tray->_allBases.size(); ++i) {
        const TrayCell& base = *tray->_allBases[i];
        // The unlock levels never fall along the row, so the open bases come first and the
        // position alone tells which are locked.
        const bool locked = static_cast<int>(i) >= GetParam().open;
        EXPECT_EQ(base._locked, locked) << i;
        EXPECT_EQ(base._lockIcon->activeSelf(), locked) << i;
        EXPECT_EQ(base._meshRenderer->sharedMaterial(), locked ? base._lockedMat : base._unlockedMat) << i;
        // The texts are checked on locked bases only. Base 4 opens at index 5 and so reads LVL 6.
        if (!locked) continue;
        // Without a catalogue the first level is number 1.
        EXPECT_EQ(base._unlockLevelText->text, "LVL " + std::to_string(kUnlock[i] + 1)) << i;
        EXPECT_EQ(base._unlockPriceText->text, kPrice[i]) << i;
    }
}

// 4 and 5 lie on either side of one threshold, 12 and 13 of the last one, and 40 shows that the
// count stays at seven beyond it.
INSTANTIATE_TEST_SUITE_P(Cases, BaseLockTest,
                         ::testing::Values(LockCase{0, 4}, LockCase{4, 4}, LockCase{5, 5}, LockCase{12, 6},
                                           LockCase{13, 7}, LockCase{40, 7}));

}  // namespace
