/*
 * Registers two small scenes and checks that a load happens in two steps: LoadScene only notes the
 * request, and ApplyPendingLoad unloads the scene's objects, except the persistent ones, and runs
 * the builder.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/SceneManager.h"
#include "Engine/Scene/Scene.h"

using namespace Engine;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        // The builder captures the fixture, so it must not run once the fixture is gone.
        SceneManager::Register("menu", [this](Scene& s) {
            ++menuBuilds;
            s.CreateGameObject("menu root");
        });
        SceneManager::Register("play", [](Scene& s) { s.CreateGameObject("play root"); });
    }
    void TearDown() override { SceneManager::Reset(); }
    int menuBuilds = 0;
    Scene scene;
};

TEST_F(SceneManagerTest, LoadWaitsForTheSceneChangeAndKeepsOnlyPersistentRoots) {
    GameObject* kept = scene.CreateGameObject("kept");
    scene.DontDestroyOnLoad(kept);
    scene.CreateGameObject("dropped");

    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    EXPECT_EQ(menuBuilds, 0) << "asking for a scene builds nothing yet";
    EXPECT_TRUE(SceneManager::LoadPending());

    EXPECT_TRUE(SceneManager::ApplyPendingLoad(scene));
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "menu");
    EXPECT_NE(scene.Find("kept"), nullptr);
    EXPECT_EQ(scene.Find("dropped"), nullptr);
    EXPECT_NE(scene.Find("menu root"), nullptr);
    // The request was used up by the first call, so there is nothing left to apply.
    EXPECT_FALSE(SceneManager::ApplyPendingLoad(scene)) << "one request, one build";

    // The last request of a frame wins.
    SceneManager::LoadScene("menu");
    // Replaces the pending menu, whose builder therefore stays at one run; the menu root from the
    // earlier load is unloaded for play.
    SceneManager::LoadScene("play");
    SceneManager::ApplyPendingLoad(scene);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(scene.Find("menu root"), nullptr);
    EXPECT_NE(scene.Find("play root"), nullptr);
    EXPECT_NE(scene.Find("kept"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedAndLeavesThePendingLoad) {
    ASSERT_TRUE(SceneManager::LoadScene("play"));
    // Never registered, so the call returns false and the earlier request for play stays in place.
    EXPECT_FALSE(SceneManager::LoadScene("credits"));
    SceneManager::ApplyPendingLoad(scene);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "play");
}

}  // namespace
