#pragma once
// A fresh scene and clock per test, and a frame stepper that runs the scene's
// phases in the frame loop's order.
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"

namespace TestSupport {

struct SceneFixture {
    SceneFixture() { Engine::Time::Reset(); }
    ~SceneFixture() { Engine::Time::Reset(); }
    void Step(int frames = 1, float dt = Engine::Time::kFixedStep) {
        for (int i = 0; i < frames; ++i) {
            Engine::Time::BeginFrame(dt);
            scene.RunUpdates();
            scene.RunRoutines();
            scene.RunLateUpdates();
            scene.FlushDestroyed();
        }
    }
    Engine::Scene scene;
};

}  // namespace TestSupport
