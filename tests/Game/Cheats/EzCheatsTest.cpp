/*
 * Checks the state an EzCheats component offers to other code: the flags with their starting
 * values, the event raised when unlimited moves are set, and the static Instance that finds the
 * live component.
 */
#include "Game/Scripts/Cheats/EzCheats.h"

#include <gtest/gtest.h>

#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {
class EzCheatsTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    EzCheats* cheats = Engine::GameObject::Create("EzCheats")->AddComponent<EzCheats>();
};
}  // namespace

TEST_F(EzCheatsTest, StartsWithMovesCountingAndEndScreensShown) {
    EXPECT_EQ(EzCheats::Instance.Get(), cheats);
    EXPECT_FALSE(cheats->UnlimitedMoves());
    EXPECT_TRUE(cheats->SmoothLevelTransition());
}

TEST_F(EzCheatsTest, EverySetOfUnlimitedMovesIsAnnounced) {
    cheats->SetUnlimitedMoves(true);  // nobody listens yet: stored only
    EXPECT_TRUE(cheats->UnlimitedMoves());
    std::vector<bool> heard;
    cheats->UnlimitedMovesUpdated.Subscribe([&](bool v) { heard.push_back(v); });
    cheats->SetUnlimitedMoves(true);
    cheats->SetUnlimitedMoves(true);
    cheats->SetUnlimitedMoves(false);
    // Setting true twice is heard twice, so listeners must cope with a value they already have.
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(cheats->UnlimitedMoves());
}

TEST_F(EzCheatsTest, InstanceReadsEmptyOnceTheObjectIsGone) {
    Engine::Destroy(&cheats->gameObject());
    // The step lets the destruction finish before Instance is read.
    Step();
    EXPECT_FALSE(EzCheats::Instance);
}
