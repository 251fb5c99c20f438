// The road's progress display on a small road of its own: three tutorials,
// two lead-in points, ten level nodes, a camera and every progress part.
#include "Game/Scripts/Juice/Splines/SplineFollowerController.h"

#include <gtest/gtest.h>

#include "tests/Game/Cheats/DeveloperModeScope.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Spline/PathGenerator.h"
#include "Engine/Spline/SplineComputer.h"
#include "Engine/Spline/SplineFollower.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Indices 0 to 2 are the tutorials, so index kTutorials is the first regular level, and kTutorials
// + n belongs to point startOffset + n: with two lead-in points, n = 3 gives point 5.
constexpr int kTutorials = 3;
constexpr float kSpacing = 4.0f;
// Sixty frames of Seconds(). The frame counts and the one-frame tolerances in the tests are worked
// out from it, so they have to change together.
constexpr float kDuration = 1.0f;
// The two colours must differ, or a node that was never recoloured would pass for a reached one.
const Color kBody = Color::Hex(0xaaccff), kReached = Color::Hex(0x66dd99);
const Vector3 kCameraStart{0, 10, -12};

// The mesh and the material are made inside the builder, so each node built from this look gets
// its own and does not share its starting colour with its neighbours.
Engine::Prefab NodeLook() {
    return {"Look", [](GameObject& root) {
                auto* renderer = GameObject::Create("Body", &root.transform())
                                     ->AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(),
                                                                          std::make_shared<Engine::Material>());
                renderer->sharedMaterial()->color = kBody;
                auto* text = GameObject::Create("Number", &root.transform())->AddComponent<Engine::TextLabel>();
                text->color = Color::black();
                auto* node = root.AddComponent<SplineNodeRenderer>();
                node->_recolorRenderer = renderer;
                node->_text = text;
                node->_reachedRendererColor = kReached;
                node->_reachedTextColor = Color::white();
                // The tests notice this burst by counting the node's children: one more after
                // arrival in path mode, none more in object mode.
                node->_vfx = {"Burst", [](GameObject& b) { b.AddComponent<Engine::ParticleSystem>(); }};
                // Both effects have to be over within the 0.7 s the path test waits after arrival:
                // 0.3 s for the colours here, 0.5 s for the punch.
                node->_transitionSmoothing.Duration = 0.3f;
                node->_bounceConfiguration.Duration = 0.5f;
                node->_bounceConfiguration.Punch = {0.4f, 0.4f, 0.4f};
            }};
}

// Leaves the road fully set up when the constructor returns: tests read the camera's first place
// and which parts are active before any Step. The level index, the levels and the camera therefore
// come before the road that uses them.
struct RoadFixture {
    explicit RoadFixture(int levelIndex, SplineFollowerType type = SplineFollowerType::Object, int startOffset = 2) {
        Engine::Input::SetBackend(&keys);
        PlayerPrefsManager::SetLevelIndex(levelIndex);
        levels = f.scene.CreateGameObject("Levels")->AddComponent<LevelsContainer>();
        levels->_listTutors.resize(kTutorials);
        // Five levels over two loops give the ten nodes, and the five types handed to BuildNodes
        // match this list one for one.
        levels->_listLevels.resize(5);
        levels->_visualizedLoopsAmount = 2;
        levels->_trophyRoadStartValue = 1;
        camera = f.scene.CreateGameObject("Road Camera");
        camera->transform().SetPosition(kCameraStart);
        camera->transform().SetEulerAngles({40, 0, 0});
        // The builder captures by reference, the constructor's own parameters included, so it has
        // to run before the constructor returns. It also fills the raw pointers the tests use; the
        // scene's objects stay with the scene.
        f.scene.Instantiate({"Road", [&](GameObject& r) {
                                 spline = GameObject::Create("Spline", &r.transform())->AddComponent<Engine::SplineComputer>();
                                 road = r.AddComponent<RoadController>();
                                 road->_splineComputer = spline;
                                 road->_verticalDistance = kSpacing;
                                 road->_horizontalOffset = 1;
                                 road->_tangentZOffset = 1.5f;
                                 road->_nodesStartOffset = startOffset;
                                 road->_nodesEndOffset = 1;
                                 road->_levelsContainer = levels;
                                 road->_commonLevelNodeRenderer = NodeLook();
                                 road->_bossLevelNodeRenderer = NodeLook();
                                 // Comes after the spacing, the offsets, the levels and both
                                 // looks, because the layout is made from them: 2 points, 5 types
                                 // over 2 loops, and 1 point make 13.
                                 road->BuildNodes({LevelType::Common, LevelType::Common, LevelType::Common,
                                                   LevelType::Common, LevelType::Boss});
                                 marker = GameObject::Create("Marker", &r.transform())->AddComponent<Engine::SplineFollower>();
                                 marker->spline = spline;
                                 GameObject* grown = GameObject::Create("Path", &r.transform());
                                 grown->AddComponent<Engine::MeshRenderer>();
                                 path = grown->AddComponent<Engine::PathGenerator>();
                                 path->spline = spline;
                                 carrier = GameObject::Create("Trail", &r.transform())->AddComponent<Engine::SplineFollower>();
                                 carrier->spline = spline;
                                 sparkles = GameObject::Create("Sparkles", &carrier->transform())
                                                ->AddComponent<Engine::ParticleSystem>();
                                 // A looping system does not run out by itself, so when the path
                                 // test finds it stopped at the end of the move, something stopped
                                 // it.
                                 sparkles->looping = true;
                                 sparkles->rateOverTime = 20;
                                 follower = r.AddComponent<SplineFollowerController>();
                                 follower->_roadController = road;
                                 follower->_spline = spline;
                                 follower->_levelsContainer = levels;
                                 follower->_camera = camera;
                                 follower->_movementDuration = kDuration;
                                 // With a linear ease half the time is half the way, which is what
                                 // the midpoint checks compare against.
                                 follower->_movementEase = Engine::Ease::Linear;
                                 // Object shows the marker alone; Path shows the growing path and
                                 // hides the marker.
                                 follower->_followerType = type;
                                 follower->_splineFollower = marker;
                                 follower->_pathGenerator = path;
                                 follower->_vfxFollower = carrier;
                             }});
    }
    // The backend points at the member keys, so it is taken out here, before the members are
    // destroyed.
    ~RoadFixture() { Engine::Input::SetBackend(nullptr); }

    float Percent(int point) const { return spline->GetPointPercent(point); }
    float CameraZ() const { return camera->transform().position().z; }
    // With the default two lead-in points this is -12 + 4 * (2 - 1) = -8; the camera checks count
    // spacings from here.
    float InitZ() const { return follower->cameraInitPosition().z; }
    // Null on lead-in and trailing points, so a test may only dereference it for a point that
    // carries a level.
    SplineNodeRenderer* Node(int point) const { return road->NodeRenderer(point); }
    // Turns seconds into whole frames of 1/60 s. Adding 0.5 rounds to the nearest frame; plain
    // truncation would lose one whenever the product falls a hair under a whole number.
    void Seconds(float s) { f.Step(static_cast<int>(s * 60 + 0.5f)); }
    // Takes two frames, one down and one up, and a running move advances in both. The release lets
    // the same key count as a new press next time.
    void Press(Engine::KeyCode k) {
        keys.KeyDown(k);
        f.Step();
        keys.KeyUp(k);
        f.Step();
    }

    // Declared first, so it is in place before the constructor body stores the level index, and it
    // is destroyed after the scene.
    TestSupport::MemoryPrefs prefs;
    TestSupport::SceneFixture f;
    Engine::ScriptedInputBackend keys;
    LevelsContainer* levels = nullptr;
    GameObject* camera = nullptr;
    Engine::SplineComputer* spline = nullptr;
    RoadController* road = nullptr;
    Engine::SplineFollower* marker = nullptr;
    Engine::PathGenerator* path = nullptr;
    Engine::SplineFollower* carrier = nullptr;
    Engine::ParticleSystem* sparkles = nullptr;
    SplineFollowerController* follower = nullptr;
};

TEST(RoadControllerTest, TheLayoutPutsEachLevelsNodeOnItsPointOneSpacingApartNumberedLikeTheLevelTitle) {
    RoadFixture road(kTutorials);
    // Two lead-in points, two passes over five levels, one point after.
    ASSERT_EQ(road.spline->pointCount(), 2 + 10 + 1);
    for (int p : {0, 1, 12}) EXPECT_EQ(road.Node(p), nullptr) << p;
    for (int level = 0; level < 10; ++level) {
        // Level 0 stands on point 2 and level 9 on point 11, so the point before, used for the
        // spacing below, exists for each of them.
        const int point = 2 + level;
        SplineNodeRenderer* node = road.Node(point);
        ASSERT_NE(node, nullptr) << point;
        // The numbers run on through the second pass: the first level shows 1 and then 6.
        EXPECT_EQ(node->_text->text, std::to_string(level + 1));
        const Vector3 at = road.spline->GetPoints()[point].position;
        EXPECT_FLOAT_EQ(at.z - road.spline->GetPoints()[point - 1].position.z, kSpacing);
        // The node object stands on its point; the handles cross it along z.
        EXPECT_EQ(road.road->_nodes[point]->transform().position(), at);
        // The handles are stored as positions, not offsets, hence the subtraction: tangent2 lies
        // 1.5 ahead of the point and tangent 1.5 behind.
        EXPECT_EQ(road.spline->GetPoints()[point].tangent2 - at, (Vector3{0, 0, 1.5f}));
        EXPECT_EQ(road.spline->GetPoints()[point].tangent - at, (Vector3{0, 0, -1.5f}));
    }
    EXPECT_EQ(road.road->NodesStartOffset(), 2);
    EXPECT_FLOAT_EQ(road.road->VerticalDistance(), kSpacing);
}

TEST(SplineFollowerControllerTest, ThreeLevelsAlongTheRoadMarksTheNodesBehindAndDrivesFromPointFourToFive) {
    // Regular level 3 belongs to point 2 + 3 = 5, so the move starts on point 4 and the camera
    // goes from InitZ() + 8 to InitZ() + 12.
    RoadFixture road(kTutorials + 3);
    // The camera's place for the first regular level is one spacing a lead-in point ahead.
    EXPECT_FLOAT_EQ(road.InitZ(), kCameraStart.z + kSpacing * (2 - 1));
    road.f.Step();
    for (int p = 2; p <= 4; ++p) {
        EXPECT_TRUE(road.Node(p)->reached()) << p;
        EXPECT_EQ(road.Node(p)->rendererColor(), kReached);
        EXPECT_EQ(road.Node(p)->textColor(), Color::white());
    }
    // The target, point 5, is among the unmarked ones: only the nodes already passed are coloured
    // at the start.
    for (int p = 5; p <= 11; ++p) EXPECT_FALSE(road.Node(p)->reached()) << p;
    EXPECT_EQ(road.Node(5)->rendererColor(), kBody);
    EXPECT_TRUE(road.follower->IsMoving());
    // One frame of the move has run.
    EXPECT_NEAR(road.marker->percent(), road.Percent(4), (road.Percent(5) - road.Percent(4)) / 50);
    // One frame of 60 moves the camera 4 / 60, about 0.07, inside the tolerance; a second frame
    // would already be outside it.
    EXPECT_NEAR(road.CameraZ(), road.InitZ() + 2 * kSpacing, 0.1f);
    road.Seconds(kDuration * 0.5f);
    EXPECT_NEAR(road.marker->percent(), (road.Percent(4) + road.Percent(5)) * 0.5f, 0.01f);
    EXPECT_NEAR(road.CameraZ(), road.InitZ() + 2.5f * kSpacing, 0.1f);
    // The 0.1 s on top carries the move past its last frame, so the end values can be compared
    // exactly.
    road.Seconds(kDuration * 0.5f + 0.1f);
    EXPECT_FALSE(road.follower->IsMoving());
    EXPECT_FLOAT_EQ(road.marker->percent(), road.Percent(5));
    EXPECT_FLOAT_EQ(road.CameraZ(), road.InitZ() + 3 * kSpacing);
    EXPECT_EQ(road.camera->transform().position().y, kCameraStart.y);
}

TEST(SplineFollowerControllerTest, OnTheFirstRegularLevelTheCameraEasesOntoTheFirstNode) {
    struct Case {
        int startOffset;
        // With two lead-in points the camera starts at -1 spacing, which is -8 - 4 = -12, just
        // where the scene put it. Without lead-in points it starts in its final place and has
        // nothing to travel.
        float cameraFrom;  // spacings from the camera's place for the first level
        bool nodeMarked;
    };
    for (const Case c : {Case{2, -1, true}, Case{0, 0, false}}) {
        // A fresh road for each case, gone before the next one is built, so neither the scene nor
        // the input backend carries over.
        RoadFixture road(kTutorials, SplineFollowerType::Object, c.startOffset);
        road.f.Step();
        EXPECT_FLOAT_EQ(road.marker->percent(), road.Percent(c.startOffset)) << c.startOffset;
        EXPECT_EQ(road.Node(c.startOffset)->reached(), c.nodeMarked) << c.startOffset;
        EXPECT_NEAR(road.CameraZ(), road.InitZ() + c.cameraFrom * kSpacing, 0.1f) << c.startOffset;
        road.Seconds(kDuration + 0.1f);
        EXPECT_FLOAT_EQ(road.CameraZ(), road.InitZ()) << c.startOffset;
        // The marker stands on the first node from the first frame to the last; only the camera
        // travels on this level.
        EXPECT_FLOAT_EQ(road.marker->percent(), road.Percent(c.startOffset)) << c.startOffset;
    }
}

TEST(SplineFollowerControllerTest, ObjectModeDrivesTheMarkerWithNoBurstNoBounceAndNoNewColour) {
    RoadFixture road(kTutorials + 1);
    GameObject& target = road.road->_nodes[3]->transform().gameObject();
    EXPECT_TRUE(road.marker->gameObject().activeSelf());
    EXPECT_FALSE(road.path->gameObject().activeSelf());
    EXPECT_FALSE(road.carrier->gameObject().activeSelf());
    // Counted before the first frame, so that a burst spawned at any moment of the move would show
    // as an extra child.
    const size_t children = target.GetComponentInChildren<SplineNodeRenderer>()->gameObject().children().size();
    // Ninety frames cover the 60 of the move and the 30 a punch would last. The scale is checked
    // on each of them because a punch ends back at one and would go unseen at the end.
    for (int i = 0; i < 90; ++i) {
        road.f.Step();
        EXPECT_EQ(road.Node(3)->transform().localScale(), Vector3::one()) << i;
    }
    EXPECT_FALSE(road.follower->IsMoving());
    EXPECT_FLOAT_EQ(road.marker->percent(), road.Percent(3));
    // Arriving does not mark the node in this mode; it gets its mark once a later level has it
    // behind.
    EXPECT_FALSE(road.Node(3)->reached());
    EXPECT_EQ(road.Node(3)->rendererColor(), kBody);
    EXPECT_EQ(road.Node(3)->gameObject().children().size(), children);
}

TEST(SplineFollowerControllerTest, PathModeGrowsThePathWithItsTrailAndLightsTheNodeOnArrival) {
    RoadFixture road(kTutorials + 1, SplineFollowerType::Path);
    EXPECT_FALSE(road.marker->gameObject().activeSelf());
    EXPECT_TRUE(road.path->gameObject().activeSelf());
    SplineNodeRenderer* node = road.Node(3);
    const size_t children = node->gameObject().children().size();
    road.f.Step();
    // One frame covers 1/60 of the stretch from point 2 to point 3, just under the 1/50 allowed.
    EXPECT_NEAR(road.path->clipTo(), road.Percent(2), (road.Percent(3) - road.Percent(2)) / 50);
    road.Seconds(kDuration * 0.5f);
    EXPECT_TRUE(road.sparkles->isPlaying());
    EXPECT_NEAR(road.path->clipTo(), (road.Percent(2) + road.Percent(3)) * 0.5f, 0.01f);
    // The trail has to sit on the growing end of the path, not merely between the same two points.
    EXPECT_NEAR(road.carrier->percent(), road.path->clipTo(), 1e-4f);
    EXPECT_FALSE(node->reached());
    // Ends at frame 63 of a 60-frame move, so the arrival has happened but its effects have barely
    // begun.
    road.Seconds(kDuration * 0.5f + 2.0f / 60);
    EXPECT_FALSE(road.sparkles->isPlaying());
    EXPECT_FLOAT_EQ(road.path->clipTo(), road.Percent(3));
    // Arrived: a burst under the node, the punch under way, the colours on their way.
    EXPECT_TRUE(node->reached());
    EXPECT_EQ(node->gameObject().children().size(), children + 1);
    // About 0.15 s after arrival, well inside the 0.5 s punch; the 0.6 s that follow outlast both
    // the punch and the colours.
    road.Seconds(0.1f);
    EXPECT_NE(node->transform().localScale(), Vector3::one());
    road.Seconds(0.6f);
    EXPECT_EQ(node->rendererColor(), kReached);
    EXPECT_EQ(node->textColor(), Color::white());
    EXPECT_NEAR(node->transform().localScale().x, 1.0f, 1e-3f);
    // The path does not reach the node after.
    EXPECT_LT(road.path->clipTo(), road.Percent(4));
}

TEST(SplineFollowerControllerTest, PressingMTwiceQuicklyStartsOneMove) {
    TestSupport::DeveloperModeScope dev(true);
    RoadFixture road(kTutorials + 1);
    road.Seconds(kDuration + 0.2f);
    ASSERT_FALSE(road.follower->IsMoving());
    road.Press(Engine::KeyCode::M);
    EXPECT_TRUE(road.follower->IsMoving());
    // The move plays the last one again: the camera steps back one spacing.
    EXPECT_LT(road.CameraZ(), road.InitZ() + 0.5f * kSpacing);
    // With the two frames of the press, the replay is now 20 frames in and the camera about 1.3
    // past InitZ(); a restart would throw it back to about 0.1.
    road.Seconds(0.3f);
    const float cameraBefore = road.CameraZ();
    road.Press(Engine::KeyCode::M);
    // Ignored: the camera keeps going instead of stepping back again.
    EXPECT_GT(road.CameraZ(), cameraBefore);
    // 60 - 18 - 2 - 2 + 3 = 41 frames, which ends the first replay with three to spare. A move
    // restarted by the second press would still be running.
    road.Seconds(kDuration - 0.3f - 2.0f / 60 - 2.0f / 60 + 0.05f);
    EXPECT_FALSE(road.follower->IsMoving());
    EXPECT_FLOAT_EQ(road.CameraZ(), road.InitZ() + kSpacing);
}

TEST(SplineFollowerControllerTest, SwitchingTheRoadOffMidMoveEndsTheMoveWhereItWasGoing) {
    RoadFixture road(kTutorials + 3);
    road.Seconds(0.3f);
    ASSERT_TRUE(road.follower->IsMoving());
    // The checks follow with no Step between, so the jump to the end must happen within this call
    // and not on a later frame.
    road.follower->gameObject().SetActive(false);
    EXPECT_FALSE(road.follower->IsMoving());
    EXPECT_FLOAT_EQ(road.CameraZ(), road.InitZ() + 3 * kSpacing);
    EXPECT_FLOAT_EQ(road.marker->percent(), road.Percent(5));
    // Nothing moves the camera any more while the road is away.
    road.Seconds(1.0f);
    EXPECT_FLOAT_EQ(road.CameraZ(), road.InitZ() + 3 * kSpacing);
}

TEST(SplineFollowerControllerTest, RResetsTheSavedIndexAndLaysTheRoadOutAgainWhileUOnlyCountsOn) {
    TestSupport::DeveloperModeScope dev(true);
    RoadFixture road(kTutorials + 2);
    road.Seconds(kDuration + 0.2f);
    road.Press(Engine::KeyCode::U);
    // The saved index moves on to 6, yet the marker stays on point 4, the place of index 5: U does
    // not touch the road.
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), kTutorials + 3);
    EXPECT_FALSE(road.follower->IsMoving());
    EXPECT_FLOAT_EQ(road.marker->percent(), road.Percent(4));
    road.Press(Engine::KeyCode::R);
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), 0);
    // Index 0 lies before the regular levels: nothing new is marked and the
    // marker heads back toward the road's start.
    EXPECT_TRUE(road.follower->IsMoving());
    road.Seconds(kDuration + 0.1f);
    EXPECT_LT(road.marker->percent(), road.Percent(2));
}

TEST(SplineFollowerControllerTest, OutsideDeveloperModeTheRoadKeysDoNothing) {
    TestSupport::DeveloperModeScope dev(false);
    RoadFixture road(kTutorials + 2);
    road.Seconds(kDuration + 0.2f);
    const float percent = road.marker->percent();
    // M comes last, so a move it started would be only two frames old and still seen by the
    // IsMoving check; R or U would show in the saved index.
    for (Engine::KeyCode k : {Engine::KeyCode::R, Engine::KeyCode::U, Engine::KeyCode::M}) road.Press(k);
    EXPECT_EQ(PlayerPrefsManager::LevelIndex(), kTutorials + 2);
    EXPECT_FALSE(road.follower->IsMoving());
    EXPECT_FLOAT_EQ(road.marker->percent(), percent);
}

}  // namespace
