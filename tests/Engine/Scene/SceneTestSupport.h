#pragma once
// A fresh scene and clock per test, and a frame stepper that runs the scene's
// phases and the tweens in the frame loop's order. No tween outlives a test.
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"

namespace TestSupport {

struct SceneFixture {
    SceneFixture() { ResetGlobals(); }
    ~SceneFixture() { ResetGlobals(); }
    void Step(int frames = 1, float dt = Engine::Time::kFixedStep) {
        for (int i = 0; i < frames; ++i) {
            Engine::Time::BeginFrame(dt);
            Engine::Input::BeginFrame();
            scene.RunUpdates();
            scene.RunRoutines();
            Engine::Tweens::UpdateAll(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
            scene.RunLateUpdates();
            Engine::Physics::ProcessTriggers();
            scene.FlushDestroyed();
        }
    }
    static void ResetGlobals() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Tweens::KillAll();
    }
    Engine::Scene scene;
};

}  // namespace TestSupport
