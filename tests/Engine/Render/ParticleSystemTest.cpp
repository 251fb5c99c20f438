#include <gtest/gtest.h>

#include "Engine/Render/NullRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "tests/Engine/Render/RenderTestSupport.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make() {
        auto* go = GameObject::Create("fx");
        go->transform().SetPosition({1, 2, 3});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->startLifetime = {1.0f, 1.0f};
        ps->startSpeed = {2.0f, 2.0f};
        return ps;
    }
    TestSupport::RenderStateGuard guard;
    TestSupport::SceneFixture fixture;
};

TEST_F(ParticleSystemTest, BurstsFlyDieAndRespectTheCap) {
    ParticleSystem* ps = Make();
    ps->bursts = {{0.0f, 30}, {0.5f, 30}};
    ps->maxParticles = 50;
    ps->coneAngle = 0;  // straight up
    ps->gravity = 10;
    ps->Play();
    ASSERT_EQ(ps->particles().size(), 30u);  // the first burst at once
    EXPECT_EQ(ps->particles()[0].position, (Vector3{1, 2, 3}));
    fixture.Step(30, 1.0f / 60);  // half a second
    EXPECT_EQ(ps->particles().size(), 50u);  // the second burst, cut at the cap
    const auto& p = ps->particles()[0];
    // Up at 2 units a second against gravity 10: v = 2 - 10 * 0.5.
    EXPECT_NEAR(p.velocity.y, -3.0f, 0.05f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
    fixture.Step(36, 1.0f / 60);  // the first burst's life is over
    EXPECT_EQ(ps->particles().size(), 20u);
    EXPECT_FALSE(ps->isPlaying());
    fixture.Step(40, 1.0f / 60);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, ContinuousEmissionFollowsTheRateAndStops) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 30;
    ps->looping = true;
    ps->startLifetime = {10, 10};
    ps->Play();
    fixture.Step(60, 1.0f / 60);
    EXPECT_NEAR(static_cast<int>(ps->particles().size()), 30, 1);
    ps->Stop();
    fixture.Step(60, 1.0f / 60);
    EXPECT_NEAR(static_cast<int>(ps->particles().size()), 30, 1);
    ps->Stop(true);
    EXPECT_TRUE(ps->particles().empty());
}

// Switching the object on plays an effect marked to play then, and the null
// renderer counts what is alive; switching it off clears it.
TEST_F(ParticleSystemTest, SwitchingOnPlaysAndCountsSwitchingOffClears) {
    ParticleSystem* ps = Make();
    ps->playOnAwake = true;
    ps->bursts = {{0.0f, 12}};
    ps->gameObject().SetActive(false);
    ps->gameObject().SetActive(true);
    NullRenderer r;
    RenderView v = RenderView::Perspective({0, 5, -8}, Quaternion::Euler(30, 0, 0), 60, 0.1f, 100, 540, 960);
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().particles, 12);
    ps->gameObject().SetActive(false);
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().particles, 0);
    ps->gameObject().SetActive(true);
    r.Render(&fixture.scene, v);
    EXPECT_EQ(r.stats().particles, 12);
}

}  // namespace
