/*
 * Feeds scripted key presses to the capture helpers and checks the camera viewpoint they choose,
 * the hotkey actions they run and the effect they spawn. The fixture installs its own input
 * backend, puts a camera rig and a switcher with three viewpoints in the scene, and turns
 * developer mode on. Tests press keys through Press, then read the switcher's index and the rig's
 * destination to see where the camera was sent.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Core/CameraController.h"
#include "Game/Scripts/Creatives/CameraSwitcher.h"
#include "Game/Scripts/Creatives/CustomHotkeys.h"
#include "Game/Scripts/Creatives/VfxSpawner.h"
#include "tests/Engine/Scene/SceneTestSupport.h"
#include "tests/Game/Cheats/DeveloperModeScope.h"

namespace {

using Engine::KeyCode;

class CaptureToolsTest : public ::testing::Test, public TestSupport::SceneFixture {
protected:
    CaptureToolsTest() {
        Engine::Input::SetBackend(&keys);
        rig = scene.CreateGameObject("Camera Rig")->AddComponent<CameraController>();
        switcher = scene.CreateGameObject("Capture Tools")->AddComponent<CameraSwitcher>();
        for (int i = 0; i < 3; ++i) switcher->_cameraLocations.emplace_back(scene.CreateGameObject("View"));
    }
    // Runs before the members are destroyed, so the input never keeps a pointer to a backend that
    // is gone.
    ~CaptureToolsTest() override { Engine::Input::SetBackend(nullptr); }
    void Press(std::initializer_list<KeyCode> down) {
        for (KeyCode k : down) keys.KeyDown(k);
        Step();
        // The release gets a step of its own, so that the next Press of the same key starts from a
        // key that is up.
        for (KeyCode k : down) keys.KeyUp(k);
        Step();
    }
    Engine::GameObject* Destination() const { return rig->_currentDestination.Get(); }
    Engine::GameObject* View(int i) const { return switcher->_cameraLocations[static_cast<size_t>(i)].Get(); }

    TestSupport::DeveloperModeScope dev{true};
    Engine::ScriptedInputBackend keys;
    CameraController* rig;
    CameraSwitcher* switcher;
};

TEST_F(CaptureToolsTest, PreviousAndNextWrapRoundTheViewpoints) {
    // The index is -1 in the play view, so stepping back needs a case of its own: plain wrapping,
    // (-1 - 1 + 3) % 3, would give 1 instead of 2.
    Press({KeyCode::A});  // from the play view, back to the last
    EXPECT_EQ(switcher->currentCameraIdx(), 2);
    EXPECT_EQ(Destination(), View(2));
    Press({KeyCode::D});
    EXPECT_EQ(switcher->currentCameraIdx(), 0);
    EXPECT_EQ(Destination(), View(0));
    Press({KeyCode::A});
    EXPECT_EQ(switcher->currentCameraIdx(), 2);
}

TEST_F(CaptureToolsTest, OneKeyAFrameAndTheDefaultKeyKeepsTheLastViewpoint) {
    Press({KeyCode::D, KeyCode::S});  // next wins over default
    EXPECT_EQ(switcher->currentCameraIdx(), 0);
    EXPECT_EQ(Destination(), View(0));
    // No level to go back to: the default key leaves everything as it is.
    Press({KeyCode::S});
    EXPECT_EQ(switcher->currentCameraIdx(), 0);
    EXPECT_EQ(Destination(), View(0));
    // Moving on to 1 shows that the index was kept at 0; had the default key reset it to -1, this
    // press would lead to 0.
    Press({KeyCode::D});
    EXPECT_EQ(switcher->currentCameraIdx(), 1);
}

TEST_F(CaptureToolsTest, WithoutViewpointsOrOutsideDeveloperModeTheKeysDoNothing) {
    switcher->_cameraLocations.clear();
    Press({KeyCode::A});
    Press({KeyCode::D});
    EXPECT_EQ(switcher->currentCameraIdx(), -1);
    EXPECT_EQ(Destination(), nullptr);

    // Developer mode is off from here to the end of the test. A viewpoint is put back, so that the
    // mode alone can be what holds the key off.
    TestSupport::DeveloperModeScope player(false);
    switcher->_cameraLocations.emplace_back(scene.CreateGameObject("View"));
    Press({KeyCode::D});
    EXPECT_EQ(switcher->currentCameraIdx(), -1);
}

TEST_F(CaptureToolsTest, EveryHotkeyOfTheKeyFiresInOrderAndEmptyOnesAreSkipped) {
    auto* hotkeys = scene.CreateGameObject("Hotkeys")->AddComponent<CustomHotkeys>();
    std::vector<std::string> fired;
    // The empty action sits between two live ones on the same key, so it has to be skipped without
    // ending the search.
    hotkeys->_actions = {{KeyCode::F, [&] { fired.push_back("first"); }},
                         {KeyCode::F, {}},
                         {KeyCode::G, [&] { fired.push_back("other key"); }},
                         {KeyCode::F, [&] { fired.push_back("second"); }}};
    Press({KeyCode::F});
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CaptureToolsTest, TheEffectAppearsUnderItsPlaceUnturned) {
    auto* spawner = scene.CreateGameObject("Spawner")->AddComponent<VfxSpawner>();
    EXPECT_EQ(spawner->Spawn(), nullptr);  // nowhere to put it
    Engine::GameObject* place = scene.CreateGameObject("Place");
    place->transform().SetPosition({1, 2, 3});
    // The quarter turn gives the last check its point: an effect turned with its place would have
    // a w of about 0.707, while no turn gives 1.
    place->transform().SetEulerAngles({0, 90, 0});
    spawner->_location = place;
    spawner->_vfx = {"Burst", [](Engine::GameObject&) {}};
    Engine::GameObject* effect = spawner->Spawn();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), place);
    const Engine::Vector3 at = effect->transform().position();
    EXPECT_NEAR(at.x, 1, 1e-4f);
    EXPECT_NEAR(at.y, 2, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    EXPECT_NEAR(effect->transform().rotation().w, 1.0f, 1e-5f);
}

}  // namespace
