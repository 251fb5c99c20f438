// The small scene components: a picture that faces the camera, a clip
// played on request, and a reaction that pops up over its target.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Common/Billboard.h"
#include "Game/Scripts/Common/LegacyAnimationPlayer.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Juice/Emoji.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace {

// Helpers put a main camera or a ready-made reaction into the fixture's scene. The target is kept
// as a member because the builder callback reads it, and it is replaced with each MakeEmoji call.
struct SceneComponentsTest : ::testing::Test, TestSupport::SceneFixture {
    Engine::Camera* AddCamera(Engine::Vector3 euler) {
        Engine::GameObject* g = scene.CreateGameObject("Main Camera");
        g->transform().SetEulerAngles(euler);
        auto* camera = g->AddComponent<Engine::Camera>();
        camera->isMain = true;
        return camera;
    }
    // A reaction over a target at (3, 1, 2), built whole like the game builds it.
    Emoji* MakeEmoji(float delay) {
        target = scene.CreateGameObject("Target");
        target->transform().SetPosition({3, 1, 2});
        // The sprite is a child object, so it can be hidden while the reaction's own object stays
        // active and waits out its delay. The callback fills in sprite, target and delay as part
        // of building the object, so no frame runs with them unset.
        Engine::GameObject* root = Engine::Instantiate({"Emoji", [&](Engine::GameObject& r) {
                                                            auto* e = r.AddComponent<Emoji>();
                                                            e->_sprite = Engine::GameObject::Create("Sprite", &r.transform());
                                                            e->_target = target;
                                                            e->_timeToEnableAfterStart = delay;
                                                        }});
        return root->GetComponent<Emoji>();
    }
    Engine::GameObject* target = nullptr;
};

// The camera is added only after the label is already active, which separates a lookup on
// switching on from a lookup in each frame. A main camera that appears later is not picked up
// until the label is switched off and on again.
TEST_F(SceneComponentsTest, ABillboardTurnsLikeTheCameraItFoundWhenSwitchedOn) {
    Engine::GameObject* label = scene.CreateGameObject("Label");
    label->AddComponent<Billboard>();
    Step();
    EXPECT_EQ(label->transform().rotation(), Engine::Quaternion::identity());  // no camera yet
    Engine::Camera* camera = AddCamera({60, 20, 0});
    Step();
    EXPECT_EQ(label->transform().rotation(), Engine::Quaternion::identity());  // still the one it looked for
    label->SetActive(false);
    label->SetActive(true);
    Step();
    EXPECT_EQ(label->transform().rotation(), camera->transform().rotation());
}

TEST_F(SceneComponentsTest, AReactionWaitsForPlayOrItsDelayAndShowsOverItsTarget) {
    struct Case {
        float delay;
        bool shownAfterThreeSeconds;
    };
    // A delay of -1 means no showing by itself, only through Play. With a delay of 2, the sprite
    // is still hidden after 60 frames (1 s) and visible after 180 (3 s).
    for (Case c : {Case{-1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.delay);
        Emoji* emoji = MakeEmoji(c.delay);
        EXPECT_FALSE(emoji->_sprite->activeSelf());
        Step(60);
        EXPECT_FALSE(emoji->_sprite->activeSelf());
        Step(120);
        EXPECT_EQ(emoji->_sprite->activeSelf(), c.shownAfterThreeSeconds);
        // Play takes effect at once, with no step in between. In the second case the sprite is
        // already showing, so this also covers playing it again.
        emoji->Play();
        EXPECT_TRUE(emoji->_sprite->activeSelf());
        EXPECT_EQ(emoji->transform().position(), (Engine::Vector3{3, 1, 2}));
    }
}

// The object is switched off after half a second of its two-second delay. Switching it back on
// neither resumes nor restarts the wait: 180 more frames would be enough for either, and the
// sprite stays hidden.
TEST_F(SceneComponentsTest, AReactionSwitchedOffBeforeItsDelayNeverShows) {
    Emoji* emoji = MakeEmoji(2);
    Step(30);
    emoji->gameObject().SetActive(false);
    Step(5);
    emoji->gameObject().SetActive(true);
    Step(180);
    EXPECT_FALSE(emoji->_sprite->activeSelf());
}

TEST_F(SceneComponentsTest, ThePlayerPlaysItsObjectsClipFromTheStart) {
    Engine::GameObject* g = scene.CreateGameObject("Pop");
    auto* animation = g->AddComponent<Engine::Animation>();
    // The clip holds a single track that moves the object up by 2 over one second.
    animation->clip = std::make_shared<const Engine::AnimationClip>(Engine::AnimationClip::FromJson(
        nlohmann::json::parse(R"({"length": 1, "tracks": [{"kind": "move", "duration": 1, "amount": [0, 2, 0]}]})")));
    auto* player = g->AddComponent<LegacyAnimationPlayer>();
    player->Play();
    Step(30);
    // Half way through the clip. The loose bound checks that the object is clearly moving without
    // fixing the exact shape of the motion.
    EXPECT_GT(g->transform().localPosition().y, 0.5f);
    player->Play();
    // The second Play rewinds and also puts the object back at the clip's first pose immediately,
    // before another frame runs.
    EXPECT_NEAR(g->transform().localPosition().y, 0, 1e-4f);
}

}  // namespace
