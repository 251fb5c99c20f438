#pragma once
// A fresh scene and clock per test, stepped through the game's own frame
// loop, headless (no renderer), so a test sees every phase the game runs in
// the game's order. No tween, real-time wait, pending scene change or widget
// press outlives a test.
#include "Engine/Async/Task.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiEventSystem.h"

namespace TestSupport {

struct SceneFixture {
    SceneFixture() { ResetGlobals(); }
    ~SceneFixture() { ResetGlobals(); }
    void Step(int frames = 1, float dt = Engine::Time::kFixedStep) { loop.RunFrames(frames, dt); }
    static void ResetGlobals() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Tweens::KillAll();
        Engine::Async::Reset();
        Engine::SceneManager::Reset();
        Engine::UI::UiEventSystem::Main().Reset();
    }
    Engine::Scene scene;
    Engine::FrameLoop loop{scene};
};

}  // namespace TestSupport
