/*
 * Runs whole frames of the loop over a real scene and checks the order of their phases. Probes in
 * the scene, the input feed, the tweens, the scene builder and the renderer each add a line to one
 * shared log, which the test takes and compares after each frame. Time, input, tweens and scenes
 * are global state, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInputBackend.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/IRenderer.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;
// Points at the running fixture's log. TearDown clears it, so a note made while the scene is being
// taken down afterwards is dropped instead of reaching a dead log.
Log* gLog = nullptr;
void Note(std::string what) {
    if (gLog) gLog->push_back(std::move(what));
}

// Records its per-frame calls; in the frame `actFrame` it also destroys
// `victim` and asks for a scene change, so the end-of-frame phases show.
class Probe : public Component {
public:
    // The default matches no frame, so a probe only records until a test sets this; victim and
    // body must be set as well by then.
    int actFrame = -1;
    GameObject* victim = nullptr;
    GameObject* body = nullptr;

protected:
    void Update() override {
        Note(Input::GetMouseButtonDown(0) ? "update sees the press" : "update");
        if (Time::frameCount() == actFrame) {
            // Moved in Update, so the trigger step later in the same frame already reports the
            // exit.
            body->transform().SetPosition({50, 0, 0});  // out of the zone
            // Takes effect at the end of the frame: the victim's note comes after the late update
            // and the trigger exit.
            Destroy(victim);
            SceneManager::LoadScene("next");
        }
    }
    void LateUpdate() override { Note("late update"); }
};

class DestroyNote : public Component {
protected:
    void OnDestroy() override { Note("destroyed " + gameObject().name()); }
};

class ZoneNote : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(BoxCollider& other) override { Note("trigger enter " + other.gameObject().name()); }
    void OnTriggerExit(BoxCollider& other) override { Note("trigger exit " + other.gameObject().name()); }
};

Routine EveryFrame() {
    for (;;) {
        // Waits before its first note, so starting the routine logs nothing by itself.
        co_await WaitForFrame{};
        Note("routine");
    }
}

class RenderProbe : public IRenderer {
public:
    void Render(Scene&) override { Note("render"); }
    bool SaveScreenshot(const std::filesystem::path&, std::string&) override { return false; }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog = &log;
        // Puts the frame count back to 0, so the first RunFrame is frame 1; the press in the feed
        // and actFrame count on that.
        Time::Reset();
        Tweens::KillAll();
        SceneManager::Reset();
        SceneManager::Register("next", [](Scene& s) {
            s.CreateGameObject("built");
            Note("scene built");
        });
        loop.SetRenderer(&renderer);
        Input::Reset();
        Input::SetBackend(&input);
        // The feed presses in the first frame; the update of that frame sees it.
        loop.SetInputFeed([this] {
            Note("input at frame " + std::to_string(Time::frameCount()));
            if (Time::frameCount() == 1) input.Press({10, 20});
        });
    }
    void TearDown() override {
        gLog = nullptr;
        Tweens::KillAll();
        SceneManager::Reset();
        Input::Reset();
        Time::Reset();
    }
    // Empties the log while handing it over, so each comparison covers just the frames run since
    // the last one.
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
    ScriptedInputBackend input;
    Scene scene;
    RenderProbe renderer;
    FrameLoop loop{scene};
};

TEST_F(FrameLoopTest, PhasesRunInTheFixedOrder) {
    GameObject* keeper = scene.CreateGameObject("keeper");
    // Keeps the probe and its routine alive through the scene change, so they still report in
    // frame 3.
    scene.DontDestroyOnLoad(keeper);
    auto* probe = keeper->AddComponent<Probe>();
    probe->StartRoutine(EveryFrame());
    GameObject* victim = scene.CreateGameObject("victim");
    victim->AddComponent<DestroyNote>();
    GameObject* bystander = scene.CreateGameObject("bystander");
    bystander->AddComponent<DestroyNote>();
    GameObject* zone = scene.CreateGameObject("zone");
    // Zone and body are both left at the starting position, so they overlap in frame 1 and the
    // enter is reported there.
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<ZoneNote>();
    scene.DontDestroyOnLoad(zone);
    GameObject* body = scene.CreateGameObject("body");
    body->AddComponent<BoxCollider>();
    scene.DontDestroyOnLoad(body);
    probe->victim = victim;
    probe->body = body;
    probe->actFrame = 2;
    // Unscaled first in the list, yet stepped after the scaled one.
    Tweens::Value(0, 1, 1, [](float) { Note("unscaled tween"); }).SetUpdate(true).SetLoops(-1);
    // Endless loops keep both tweens running until KillAll, whatever the length of a frame.
    Tweens::Value(0, 1, 1, [](float) { Note("tween"); }).SetLoops(-1);

    loop.RunFrame(Time::kFixedStep);
    EXPECT_EQ(TakeLog(), (Log{"input at frame 1", "update sees the press", "routine", "tween", "unscaled tween",
                              "late update", "trigger enter body", "render"}));
    // Without this the tweens would add their lines to the next two frames as well.
    Tweens::KillAll();

    loop.RunFrame(Time::kFixedStep);
    // Nobody destroys the bystander: it goes because the scene change unloads it, after the victim
    // and before the new scene is built. The render of this same frame already follows the new
    // build.
    EXPECT_EQ(TakeLog(), (Log{"input at frame 2", "update", "routine", "late update", "trigger exit body",
                              // end-of-frame destruction, then the scene change unloads the rest
                              "destroyed victim", "destroyed bystander", "scene built", "render"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "next");
    EXPECT_NE(scene.Find("built"), nullptr);
    EXPECT_NE(scene.Find("keeper"), nullptr) << "a kept object outlives the scene change";

    loop.RunFrame(Time::kFixedStep);
    EXPECT_EQ(TakeLog(), (Log{"input at frame 3", "update", "routine", "late update", "render"}))
        << "the scene is built once";
}

TEST_F(FrameLoopTest, TimeAdvancesOncePerFrameByTheGivenStep) {
    // Both the feed and the renderer may be null; the loop then runs without them.
    loop.SetInputFeed(nullptr);
    loop.SetRenderer(nullptr);
    for (int i = 0; i < 60; ++i) loop.RunFrame(Time::kFixedStep);
    EXPECT_EQ(Time::frameCount(), 60);
    // Sixty steps of a sixtieth of a second make one second; the tolerance leaves room for the
    // rounding of the float step.
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kFixedStep);
}

}  // namespace
