#pragma once
// A fresh scene and clock per test, and a frame stepper that runs the scene's
// phases in the frame loop's order.
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"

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
            scene.RunLateUpdates();
            Engine::Physics::ProcessTriggers();
            scene.FlushDestroyed();
        }
    }
    static void ResetGlobals() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Screen::Reset();
    }
    Engine::Scene scene;
};

}  // namespace TestSupport
