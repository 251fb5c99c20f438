// The play camera's framing: every point the level needs seen must land on
// screen between the top buttons and the booster bar, and the camera must
// come as close as that allows rather than sitting far back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Game/Scripts/Levels/LevelTemplate.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

struct Case {
    const char* name;
    float aspect;
    Vector3 euler;
    float top, bottom;
};

// Where a point lands on screen, from -1 (bottom/left) to 1 (top/right).
struct OnScreen {
    float x, y;
};
OnScreen Project(Vector3 p, Vector3 eye, Quaternion rotation, float fov, float aspect) {
    const Vector3 c = Quaternion::Inverse(rotation) * (p - eye);
    const float tanV = std::tan(fov * 0.5f * 3.14159265f / 180.0f);
    return {c.x / (c.z * tanV * aspect), c.y / (c.z * tanV)};
}

TEST(LevelTemplateFrame, KeepsEveryPointBetweenTheBarsAndFillsTheBand) {
    // A board of seven rows, a tray row above it and queues of passengers
    // standing a unit tall behind the tray: the shape of a level in play.
    std::vector<Vector3> points;
    for (float x : {-2.5f, 2.5f})
        for (float z : {-6.5f, 0.5f}) points.push_back({x, 0, z});
    for (float x : {-3.8f, 3.8f}) points.push_back({x, 0, 4.0f});
    for (float x : {-1.5f, 1.5f})
        for (float z : {6.3f, 9.0f})
            for (float y : {0.0f, 1.0f}) points.push_back({x, y, z});
    const float fov = 50;
    const Case cases[] = {
        {"portrait 9:16", 9.0f / 16.0f, {62, 0, 0}, LevelTemplate::TopBarShare(9.0f / 16.0f),
         LevelTemplate::BottomBarShare(9.0f / 16.0f)},
        {"tall 9:21", 9.0f / 21.0f, {62, 0, 0}, LevelTemplate::TopBarShare(9.0f / 21.0f),
         LevelTemplate::BottomBarShare(9.0f / 21.0f)},
        {"steep view, big top bar", 9.0f / 16.0f, {75, 0, 0}, 0.25f, 0.05f},
        {"shallow view, big bottom bar", 9.0f / 16.0f, {45, 0, 0}, 0.05f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Vector3 eye = LevelTemplate::Frame(points, rotation, fov, c.aspect, c.top, c.bottom);
        float highest = -2, lowest = 2, widest = 0;
        for (Vector3 p : points) {
            const OnScreen s = Project(p, eye, rotation, fov, c.aspect);
            EXPECT_LE(s.y, 1 - 2 * c.top + 1e-3f) << "under the top bar: " << p.y << " " << p.z;
            EXPECT_GE(s.y, -1 + 2 * c.bottom - 1e-3f) << "under the booster bar: " << p.z;
            EXPECT_LE(std::fabs(s.x), 1.0f) << "off the side: " << p.x;
            highest = std::max(highest, s.y);
            lowest = std::min(lowest, s.y);
            widest = std::max(widest, std::fabs(s.x));
        }
        // Close enough that the scene reaches (nearly) to a bar or to the sides.
        const float slack = std::min({1 - 2 * c.top - highest, lowest + 1 - 2 * c.bottom, 0.9f - widest});
        EXPECT_LT(slack, 0.06f);
    }
}

}  // namespace
