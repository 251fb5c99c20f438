// The camera rig on a small rig of its own: a pivot carrying the camera, a
// road pose, a play location and two confetti objects.
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Visuals/WinConfetti.h"
#include "Engine/Render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Engine/Platform/Resources.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// The angle between two rotations, in degrees.
float AngleBetween(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from handing acos a value outside its domain, which would give NaN.
    const float d = std::abs(Quaternion::Dot(a.Normalized(), b.Normalized()));
    // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
    // Near 1 this is coarse, as a single float step below 1 already reads as about 0.04 degrees,
    // so the angle checks below allow small differences.
    return 2.0f * std::acos(std::min(1.0f, d)) * Engine::kRad2Deg;
}

// Holds the set-up apart from gtest so that both the plain and the parameterised fixture can
// inherit it. The constructor builds a new scene for each test.
class Rig : public TestSupport::SceneFixture {
public:
    Rig() {
        // Fog, the asset root and the loaded settings are static state that outlives a test, so
        // they are set here and put back in the destructor.
        RenderSettings::Reset();
        Resources::SetRoot(COMMUTE_DEFAULT_ASSETS);
        SettingsFacade::Unload();
        GameObject* root = GameObject::Create("Camera Rig");
        pivot = GameObject::Create("Pivot", &root->transform());
        road = GameObject::Create("Road Pose", &root->transform());
        road->transform().SetLocalPosition({0, 12, -9});
        road->transform().SetLocalEulerAngles({40, 0, 0});
        // The pivot starts exactly on the road pose, so the road tests can run without calling
        // Reset() first.
        pivot->transform().SetLocalPosition(road->transform().localPosition());
        pivot->transform().SetLocalRotation(road->transform().localRotation());
        GameObject* camNode = GameObject::Create("Main Camera", &pivot->transform());
        camera = camNode->AddComponent<Camera>();
        camera->isMain = true;
        blast = GameObject::Create("Win Confetti", &pivot->transform());
        // The blast starts off and the confetti starts on, the opposite of what WinVFX() and the
        // start of play leave behind, so the tests see a real change.
        blast->SetActive(false);
        confetti = GameObject::Create("Confetti", &pivot->transform());
        confetti->SetActive(true);

        rig = root->AddComponent<CameraController>();
        rig->_camera = camera;
        rig->_pivot = pivot;
        rig->_roadPosition = road;
        rig->_winConfettiBlast = blast;
        rig->_confettiVfx = confetti;
        rig->_zoomDistance = 3;
        rig->_zoomInTime = 0.5f;
        rig->_zoomOutTime = 0.4f;
        // The two lenses differ, so the field of view alone tells which mode was applied last. In
        // the same way the road zoom of 3 cannot be mistaken for the level's 4.
        rig->_roadFOV = 60;
        rig->_levelFOV = 45;
        rig->_levelZoomDistance = 4;

        // The level's two locations: where the glide starts and where it ends.
        initPose = GameObject::Create("Init Camera Location");
        initPose->transform().SetLocalPosition({1, 20, -14});
        initPose->transform().SetLocalEulerAngles({50, 10, 0});
        destination = GameObject::Create("Camera Location");
        destination->transform().SetPosition({0, 15, -10});
        destination->transform().SetEulerAngles({55, 0, 0});
    }
    ~Rig() {
        RenderSettings::Reset();
        SettingsFacade::Unload();
        Resources::SetRoot("assets");
    }

    // The level's start of play.
    void BeginPlay() {
        // The order matters: Init() supplies the starting rotation, and the destination must be in
        // place before MoveToAp(), which puts the pivot _levelZoomDistance behind it.
        rig->Init(&initPose->transform());
        rig->_currentDestination = destination;
        rig->MoveToAp();
    }
    Transform& Pivot() { return pivot->transform(); }

    GameObject* pivot;
    GameObject* road;
    GameObject* blast;
    GameObject* confetti;
    GameObject* initPose;
    GameObject* destination;
    Camera* camera;
    CameraController* rig;
};

class CameraControllerTest : public ::testing::Test, public Rig {};

TEST_F(CameraControllerTest, PlayStartsBehindThePlayLocationWithThePlayLensAndNoFog) {
    // Switched on first, so that finding it off afterwards is the work of the start of play.
    RenderSettings::fog = true;
    BeginPlay();
    EXPECT_EQ(CameraController::Instance.Get(), rig);
    EXPECT_EQ(rig->currentState(), CameraController::CameraState::MoveToAP);
    EXPECT_FLOAT_EQ(rig->currentSpeed(), SettingsFacade::Instance()->CameraSettings().FromApInitToApSpeed());
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_FALSE(confetti->activeSelf());
    // Behind along the forward the init location gave, keeping its rotation.
    Quaternion initRotation = initPose->transform().localRotation();
    // The rotation is the init location's (50, 10, 0), not the destination's (55, 0, 0). The glide
    // turns the pivot from one to the other.
    EXPECT_LT(AngleBetween(Pivot().rotation(), initRotation), 0.01f);
    ExpectNear(Pivot().position(), destination->transform().position() - (initRotation * Vector3::forward()) * 4.0f,
               1e-4f, "start of the glide");
}

struct FollowCase {
    // Becomes the end of the gtest test name, so it may hold only letters and digits, with no
    // spaces or dashes.
    const char* name;
    float speed;
    float dt;
    // Fraction of the remaining way the frame covers.
    float fraction;
};
// gtest finds this by argument lookup and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class CameraFollow : public ::testing::TestWithParam<FollowCase>, public Rig {};

TEST_P(CameraFollow, OneFrameCoversDeltaTimeTimesSpeedOfTheRemainingWayAndNeverOvershoots) {
    const FollowCase& c = GetParam();
    BeginPlay();
    // Replaces the speed that the start of play took from the settings, so the expected fraction
    // depends on the case alone.
    rig->SetDestination(&destination->transform(), c.speed);
    // The start is read after BeginPlay() and before the step, because the fraction applies to the
    // way still left in that frame.
    const Vector3 from = Pivot().position();
    const Quaternion fromRotation = Pivot().rotation();
    const Vector3 to = destination->transform().position();
    Step(1, c.dt);
    ExpectNear(Pivot().position(), from + (to - from) * c.fraction, 1e-4f, "position");
    const float total = AngleBetween(fromRotation, destination->transform().rotation());
    // What remains of the turn should be the uncovered share: with a fraction of 0.5, half of the
    // first angle is left. The tolerance is wide because AngleBetween() is coarse for small
    // angles.
    EXPECT_NEAR(AngleBetween(Pivot().rotation(), destination->transform().rotation()), total * (1 - c.fraction),
                0.35f);
    if (c.fraction == 1.0f) {
        // Exactly on it, not merely close.
        EXPECT_EQ(Pivot().position().x, to.x);
        EXPECT_EQ(Pivot().position().y, to.y);
        EXPECT_EQ(Pivot().position().z, to.z);
    }
}

// The fraction is speed times delta time, capped at 1: 5 * 0.1 = 0.5, while 12 * 0.1 = 1.2 counts
// as 1. Without the cap the last frame would carry the pivot past its destination.
INSTANTIATE_TEST_SUITE_P(
    Frames, CameraFollow,
    ::testing::Values(FollowCase{"SlowGlideAtSixtyFrames", 0.2f, 1.0f / 60, 0.2f / 60},
                      FollowCase{"HalfWay", 5.0f, 0.1f, 0.5f},
                      FollowCase{"ExactlyOne", 10.0f, 0.1f, 1.0f},
                      FollowCase{"LongFrameClampsToOne", 12.0f, 0.1f, 1.0f},
                      FollowCase{"StandingStill", 0.0f, 0.1f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControllerTest, TheGlideKeepsFollowingAMovedOrReplacedDestinationUntilReset) {
    BeginPlay();
    // At speed 100 a frame of a hundredth of a second or longer covers the whole way, so one
    // Step() is enough to arrive.
    rig->SetDestination(&destination->transform(), 100.0f);
    Step();
    // SetDestination() is not called again: the controller must read the transform on each frame
    // and not keep the position it had at the call.
    destination->transform().SetPosition({3, 9, -2});
    Step();
    ExpectNear(Pivot().position(), {3, 9, -2}, 1e-5f, "moved destination");

    GameObject* other = GameObject::Create("Capture View");
    other->transform().SetPosition({-5, 4, 1});
    other->transform().SetEulerAngles({10, 90, 0});
    rig->SetDestination(&other->transform());
    EXPECT_FLOAT_EQ(rig->currentSpeed(), 100.0f);  // the one-argument form keeps the speed
    Step();
    ExpectNear(Pivot().position(), {-5, 4, 1}, 1e-5f, "replaced destination");
    EXPECT_LT(AngleBetween(Pivot().rotation(), other->transform().rotation()), 0.05f);

    // Reset() undoes the whole play mode at once: state, fog, lens and pose. No Step() is needed
    // before the checks.
    rig->Reset();
    EXPECT_EQ(rig->currentState(), CameraController::CameraState::None);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    ExpectNear(Pivot().localPosition(), road->transform().localPosition(), 1e-5f, "road pose");
    EXPECT_LT(AngleBetween(Pivot().localRotation(), road->transform().localRotation()), 0.05f);
    // The old destination is moved far away, so a controller that still followed it would leave
    // the road pose within these three frames.
    other->transform().SetPosition({50, 50, 50});
    Step(3);
    ExpectNear(Pivot().localPosition(), road->transform().localPosition(), 1e-5f, "not driven on the road");
}

TEST_F(CameraControllerTest, ZeroZoomDistanceStartsOnThePlayLocationAndOnlyTheRotationSettles) {
    rig->_levelZoomDistance = 0;
    BeginPlay();
    ExpectNear(Pivot().position(), destination->transform().position(), 1e-5f, "start");
    const float before = AngleBetween(Pivot().rotation(), destination->transform().rotation());
    // The speed is the one from the settings, so the test asks only that the angle has shrunk, not
    // by how much.
    Step(30);
    ExpectNear(Pivot().position(), destination->transform().position(), 1e-5f, "after the glide");
    EXPECT_LT(AngleBetween(Pivot().rotation(), destination->transform().rotation()), before);
}

TEST_F(CameraControllerTest, RoadZoomsMoveAlongThePivotsForwardAndTheWinConfettiLastsUntilTheNextZoomIn) {
    const Vector3 rest = road->transform().localPosition();
    // A local position and a world direction can be added here because the rig's root keeps its
    // default pose.
    const Vector3 ahead = rest + Pivot().forward() * 3.0f;
    rig->ZoomInRoad();
    // 15 frames of 0.02 make 0.3 s of the 0.5 s zoom, so the pivot must be strictly between its
    // two ends. The 20 frames after that bring it to 0.7 s, well past the end.
    Step(15, 0.02f);  // part way
    const float partWay = (Pivot().localPosition() - rest).Magnitude();
    EXPECT_GT(partWay, 0.1f);
    EXPECT_LT(partWay, 2.9f);
    Step(20, 0.02f);
    ExpectNear(Pivot().localPosition(), ahead, 1e-4f, "zoomed in");

    rig->ZoomOutRoad();
    // Jumps ahead at once, then draws back to the road pose.
    ExpectNear(Pivot().localPosition(), ahead, 1e-4f, "zoom out starts ahead");
    // 0.5 s, longer than the 0.4 s that the zoom out takes.
    Step(25, 0.02f);
    ExpectNear(Pivot().localPosition(), rest, 1e-4f, "back on the road");

    rig->WinVFX();
    EXPECT_TRUE(blast->activeSelf());
    // Reset() leaves the blast running, so it stays visible after the return to the road. Only
    // ZoomInRoad() turns it off.
    rig->Reset();
    EXPECT_TRUE(blast->activeSelf());
    rig->ZoomInRoad();
    EXPECT_FALSE(blast->activeSelf());

    rig->SetActiveConfetti(true);
    EXPECT_TRUE(confetti->activeSelf());
    rig->SetActiveConfetti(false);
    EXPECT_FALSE(confetti->activeSelf());
}

TEST_F(CameraControllerTest, TheLoseShakeMovesTheCameraNotThePivotAndSettlesBack) {
    const Vector3 pivotAt = Pivot().position();
    // Taken in local space: the shake must be an offset under the pivot, so that it cannot disturb
    // whatever drives the pivot itself.
    const Vector3 camAt = camera->transform().localPosition();
    const float duration = SettingsFacade::Instance()->JuiceSettings().LoseScreen().CameraShake.Duration;
    rig->DoLoseShake();
    float furthest = 0;
    for (float t = 0; t < duration * 0.5f; t += 0.02f) {
        Step(1, 0.02f);
        // A shake may pass through its rest position on some frame, so the largest offset is kept
        // rather than the last one.
        furthest = std::max(furthest, (camera->transform().localPosition() - camAt).Magnitude());
    }
    EXPECT_GT(furthest, 0.02f);
    ExpectNear(Pivot().position(), pivotAt, 1e-6f, "pivot");
    // Half the duration has already run, so another full one plus two frames is sure to reach the
    // end.
    Step(static_cast<int>(duration / 0.02f) + 2, 0.02f);
    ExpectNear(camera->transform().localPosition(), camAt, 1e-4f, "after the shake");
}

TEST_F(CameraControllerTest, OnceLandedThePlayLocationsViewAxisMeetsTheMiddleOfTheScreen) {
    // On a 540 by 960 screen the middle is (270, 480). The third value of a screen point is its
    // distance along the view axis, 12 here.
    Screen::SetSize(540, 960);
    BeginPlay();
    // A high speed makes the single step below land the pivot on the play location, rotation
    // included.
    rig->SetDestination(&destination->transform(), 60.0f);
    Step();
    const Transform& d = destination->transform();
    // A board point straight ahead of the play location, and one to its right and above.
    const Vector3 centre = camera->WorldToScreenPoint(d.position() + d.forward() * 12.0f);
    ExpectNear(centre, {270, 480, 12}, 1e-2f, "view axis");
    const Vector3 upRight = camera->WorldToScreenPoint(d.position() + d.forward() * 12.0f + d.right() + d.up());
    EXPECT_GT(upRight.x, 270);
    // Screen y grows downwards, so a point higher on the board has a smaller y.
    EXPECT_LT(upRight.y, 480);
    // The play lens: one unit up at distance 12 spans 480 / (12 tan(fov/2)) pixels.
    const float expected = 480.0f / (12.0f * std::tan(45.0f * 0.5f * Engine::kDeg2Rad));
    EXPECT_NEAR(480 - upRight.y, expected, 0.05f);
}

}  // namespace

TEST_F(CameraControllerTest, EveryWinFiresTheConfettiAgainEvenWhileItIsStillOn) {
    GameObject* built = WinConfetti::Build(Pivot());
    rig->_winConfettiBlast = built;
    const auto cannons = [&] { return built->GetComponentsInChildren<ParticleSystem>(true); };
    // Without any particle system the loops below would pass without checking anything.
    ASSERT_FALSE(cannons().empty());
    rig->WinVFX();
    Step(1);
    for (ParticleSystem* p : cannons()) EXPECT_TRUE(p->isAlive());
    Step(200, 0.02f);  // the burst is over, the effect is still on
    for (ParticleSystem* p : cannons()) EXPECT_FALSE(p->isAlive());
    // The blast object is still active here, so merely activating it would change nothing.
    // WinVFX() has to start the particle systems again.
    rig->WinVFX();
    Step(1);
    for (ParticleSystem* p : cannons()) EXPECT_TRUE(p->isAlive());
}
