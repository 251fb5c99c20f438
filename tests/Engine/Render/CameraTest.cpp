/*
 * Checks that the camera's conversions between world points, screen pixels and rays agree with
 * each other and with the projection and view matrices. One set of tests runs over several poses:
 * each builds its camera through a shared helper, then sends points out to the screen and back.
 * Another pins exact pixels worked out by hand, so an error made alike in both directions would
 * still show. The last follows which camera counts as the main one while cameras are hidden,
 * destroyed and disabled.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <cmath>

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Camera.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

using namespace Engine;

namespace {

// Removes from the offset its part along the ray, leaving the perpendicular distance; the
// direction must have unit length. With d = (3, 0, 4) and direction (0, 0, 1) the dot product is 4
// and 3 remains. A point behind the origin can score 0 too, so callers check the side separately.
float DistanceToRay(const Ray& ray, Vector3 p) {
    const Vector3 d = p - ray.origin;
    return (d - ray.direction * Vector3::Dot(d, ray.direction)).Magnitude();
}

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

struct Pose {
    const char* name;
    Vector3 position;
    Vector3 euler;
    float fov;
    bool orthographic;
    int width, height;
};
// GoogleTest finds this by argument type and prints the pose's name when a case fails, not its raw
// bytes.
void PrintTo(const Pose& c, std::ostream* os) { *os << c.name; }

class CameraPose : public ::testing::TestWithParam<Pose>, public TestSupport::SceneFixture {
protected:
    // Call this before reading Screen::width() or height(), since it sets the screen size for the
    // pose.
    Camera& Make() {
        const Pose& p = GetParam();
        Screen::SetSize(p.width, p.height);
        GameObject* g = GameObject::Create("Camera");
        g->transform().SetPosition(p.position);
        g->transform().SetEulerAngles(p.euler);
        g->transform().SetLocalScale({3, 0.5f, 2});  // must not matter
        Camera* cam = g->AddComponent<Camera>();
        cam->fieldOfView = p.fov;
        cam->orthographic = p.orthographic;
        return *cam;
    }
};

TEST_P(CameraPose, APointProjectsToThePixelWhoseRayPassesThroughIt) {
    Camera& cam = Make();
    const Vector3 eye = cam.transform().position();
    const Vector3 fwd = cam.transform().forward();
    const Vector3 right = cam.transform().right();
    const Vector3 up = cam.transform().up();
    // Offsets run along the camera's own axes, so z is the depth WorldToScreenPoint should report
    // whatever the pose.
    for (Vector3 offset : {Vector3{0, 0, 10}, Vector3{2, 1, 8}, Vector3{-3, -2, 15}, Vector3{1.5f, -4, 30}}) {
        const Vector3 world = eye + right * offset.x + up * offset.y + fwd * offset.z;
        const Vector3 screen = cam.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, offset.z, 1e-3f);
        const Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
        EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
        EXPECT_GT(Vector3::Dot(world - ray.origin, ray.direction), 0.0f);  // in front of the ray
        // The depth kept in screen.z is what makes the way back unique; the pixel alone gives just
        // a ray.
        ExpectNear(cam.ScreenToWorldPoint(screen), world, 2e-3f, "back to the world");
        // The renderer's matrices place it on the same pixel.
        const Vector3 ndc = (cam.projectionMatrix() * cam.worldToCameraMatrix()).MultiplyPoint(world);
        // Maps -1..1 to pixels: ndc.x = 0 on a 540-wide screen gives 270. The y line is flipped
        // because ndc.y = 1 is the top, where pixel y is 0.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * Screen::width(), screen.x, 0.05f);
        EXPECT_NEAR((1 - ndc.y) * 0.5f * Screen::height(), screen.y, 0.05f);
    }
}

TEST_P(CameraPose, ScreenCentreIsTheViewAxisAndTheOriginIsTopLeft) {
    Camera& cam = Make();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Ray centre = cam.ScreenPointToRay({w / 2, h / 2});
    ExpectNear(centre.direction, cam.transform().forward(), 1e-4f, "centre ray");
    ExpectNear(cam.ScreenToWorldPoint({w / 2, h / 2, 7}), cam.transform().position() + cam.transform().forward() * 7,
               1e-3f, "centre point");

    // Up in the camera's view is toward y = 0, right toward x = width.
    const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 10;
    const Vector3 above = cam.WorldToScreenPoint(ahead + cam.transform().up());
    const Vector3 toRight = cam.WorldToScreenPoint(ahead + cam.transform().right());
    EXPECT_LT(above.y, h / 2);
    EXPECT_NEAR(above.x, w / 2, 1e-2f);
    EXPECT_GT(toRight.x, w / 2);
    EXPECT_NEAR(toRight.y, h / 2, 1e-2f);

    // Pixel (0, 0) is the top-left corner of the view at that depth.
    const Vector3 corner = cam.ScreenToWorldPoint({0, 0, 10});
    const Vector3 local = cam.worldToCameraMatrix().MultiplyPoint(corner);
    // Half the view's height at depth 10. A perspective view of 60 degrees gives 10 * tan(30) =
    // 5.77, and at 540 by 960 the left edge is then at -3.25. An orthographic view has the same
    // height at any depth.
    const float halfH = cam.orthographic ? cam.orthographicSize : 10 * std::tan(cam.fieldOfView * 0.5f * kDeg2Rad);
    EXPECT_NEAR(local.y, halfH, 1e-3f);
    EXPECT_NEAR(local.x, -halfH * w / h, 1e-3f);
}

// The lambda turns each pose's name into the test's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraPose,
    ::testing::Values(Pose{"Identity", {0, 0, 0}, {0, 0, 0}, 60, false, 540, 960},
                      Pose{"BoardView", {0, 12, -8}, {55, 0, 0}, 60, false, 540, 960},
                      Pose{"TurnedAndRolled", {3, -2, 5}, {-20, 130, 15}, 40, false, 800, 600},
                      Pose{"WideFieldOfView", {1, 1, 1}, {10, -45, 0}, 100, false, 1080, 1920},
                      Pose{"Orthographic", {0, 10, 0}, {90, 0, 0}, 60, true, 540, 960}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraNumbers, KnownPixelsOfTheDefaultCamera) {
    TestSupport::SceneFixture f;
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    // 60 degrees tall: at depth 1 the top of the view is tan(30 degrees) up.
    const float t = std::tan(30 * kDeg2Rad);
    // The view's half width at depth 1 is t * 540 / 960, about 0.325, which lands on x = 540. At
    // depth 2 both extents double, so the last case hits the top-left corner.
    struct Case {
        Vector3 world;
        Vector3 screen;
    } cases[] = {{{0, 0, 2}, {270, 480, 2}},
                 {{0, t, 1}, {270, 0, 1}},
                 {{0, -t, 1}, {270, 960, 1}},
                 {{t * 540 / 960, 0, 1}, {540, 480, 1}},
                 {{-2 * t * 540 / 960, 2 * t, 2}, {0, 0, 2}}};
    for (const Case& c : cases) ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f, "pixel");
    EXPECT_FLOAT_EQ(Camera::aspect(), 540.0f / 960.0f);
}

TEST(CameraMain, MarkedCameraWinsAndEmptiesWhenGone) {
    TestSupport::SceneFixture f;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = GameObject::Create("First")->AddComponent<Camera>();
    // With no camera marked, an enabled one still serves as main.
    EXPECT_EQ(Camera::main(), first);

    Camera* marked = nullptr;
    Prefab prefab{"Marked", [&](GameObject& root) {
                      marked = root.AddComponent<Camera>();
                      marked->isMain = true;
                  }};
    GameObject* instance = Instantiate(prefab);
    EXPECT_EQ(Camera::main(), marked);
    instance->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    instance->SetActive(true);
    EXPECT_EQ(Camera::main(), marked);
    Destroy(instance);
    // Main is read after a step, so the test does not depend on Destroy acting at once.
    f.Step();
    EXPECT_EQ(Camera::main(), first);
    // Disabling the component alone, with its object still active, is enough to take the camera
    // out.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
