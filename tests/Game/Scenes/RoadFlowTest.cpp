// The level road in the real game scene: shown on the start screen, hidden
// during play, and moving on to the next level's node after a won level.
#include <gtest/gtest.h>

#include "Engine/Spline/SplineComputer.h"
#include "Engine/Spline/SplineFollower.h"
#include "Game/Scripts/Juice/Bending/BendControllerRadial.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::CatalogueLevelName;
using TestSupport::GameRun;

// Tutorials at the front of the catalogue. Regular levels follow, so the first has index 3 and the
// second index 4.
constexpr int kTutorials = 3;

bool RoadShown() { return RoadController::Instance && RoadController::Instance->gameObject().activeInHierarchy(); }
SplineFollowerController* Follower() { return SplineFollowerController::Instance.Get(); }
// Marker and points are both measured as a percent along the same road, so the tests can compare
// them directly.
float MarkerPercent() { return Follower()->_splineFollower->percent(); }
float PointPercent(int point) { return RoadController::Instance->_splineComputer->GetPointPercent(point); }
int StartOffset() { return RoadController::Instance->NodesStartOffset(); }
// A point without a renderer counts as not reached, the same answer as for an unlit node. Callers
// that need to tell the two apart must ask for the renderer themselves.
bool Reached(int point) {
    SplineNodeRenderer* node = RoadController::Instance->NodeRenderer(point);
    return node && node->reached();
}

TEST(RoadFlowTest, AWonRegularLevelReturnsToTheRoadWhereTheMarkerDrivesOnToTheNextLevelsNode) {
    GameRun game(kTutorials + 1);
    game.Frames(2);
    // The marker must be at rest first, or the exact comparison with its node below could catch it
    // on the way.
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start) && !Follower()->IsMoving(); }));
    ASSERT_TRUE(RoadShown());
    // The run starts on the second regular level, one node past the offset. Were the offset 2, k
    // would be 3: points 0 to 2 must be lit wherever they have a renderer, and point 3 not yet.
    const int k = StartOffset() + 1;
    EXPECT_FLOAT_EQ(MarkerPercent(), PointPercent(k));
    for (int p = 0; p < k; ++p) EXPECT_EQ(Reached(p), RoadController::Instance->NodeRenderer(p) != nullptr) << p;
    EXPECT_FALSE(Reached(k));
    EXPECT_TRUE(BendControllerRadial::Instance->m_bendOn);

    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing(CatalogueLevelName(kTutorials + 1)); }));
    EXPECT_FALSE(RoadShown());
    EXPECT_FALSE(BendControllerRadial::Instance->m_bendOn);
    GameManager::Instance->CurLevel()->Win();
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Finish); }));
    EXPECT_FALSE(RoadShown());
    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    EXPECT_TRUE(RoadShown());
    EXPECT_TRUE(BendControllerRadial::Instance->m_bendOn);
    EXPECT_TRUE(Follower()->IsMoving());
    // Both bounds are strict, so the marker must be seen between the nodes, which proves that it
    // drives and does not jump. The frame count has to stay shorter than the drive.
    game.Frames(20);
    EXPECT_GT(MarkerPercent(), PointPercent(k));
    EXPECT_LT(MarkerPercent(), PointPercent(k + 1));
    ASSERT_TRUE(game.RunUntil([&] { return !Follower()->IsMoving(); }, 2));
    EXPECT_FLOAT_EQ(MarkerPercent(), PointPercent(k + 1));
}

// Index 2 is the last tutorial, so winning it leads to index 3, the first regular level, whose
// node sits exactly at the start offset. The follower is not touched until the road has been
// shown.
TEST(RoadFlowTest, ALaunchIntoATutorialHidesTheRoadUntilTheLastTutorialIsWonThenEasesOntoTheFirstLevel) {
    GameRun game(kTutorials - 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.Playing("Helping Hand"); }));
    EXPECT_FALSE(RoadShown());
    GameManager::Instance->CurLevel()->Win();
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Finish); }));
    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    EXPECT_TRUE(RoadShown());
    // The road sets itself up the first time it is shown: the first level's
    // node is lit and the camera eases onto it.
    game.Frames(2);
    EXPECT_TRUE(Reached(StartOffset()));
    // Checked before the wait below: the marker already stands on its node, and what is still
    // moving is the camera.
    EXPECT_FLOAT_EQ(MarkerPercent(), PointPercent(StartOffset()));
    ASSERT_TRUE(game.RunUntil([&] { return !Follower()->IsMoving(); }, 2));
    // Only the depth is compared, as the end of the camera's ease.
    EXPECT_FLOAT_EQ(Follower()->_camera->transform().position().z, Follower()->cameraInitPosition().z);
}

}  // namespace
