#include "Engine/Platform/FrameLoop.h"

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/IRenderer.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiEventSystem.h"

namespace Engine {

void FrameLoop::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    InputPhase();
    UpdatePhase();
    RoutinePhase();
    TweenPhase();
    LateUpdatePhase();
    TriggerExitPhase();
    DestructionPhase();
    SceneChangePhase();
    RenderPhase();
}

void FrameLoop::InputPhase() {
    if (inputFeed_) inputFeed_();
    Input::BeginFrame();
    // Widgets hear the pointer before any Update, so a button pressed this
    // frame has done its work when the game looks.
    UI::UiEventSystem::Main().ProcessInput(scene_);
    Vibrator::Update();
}

void FrameLoop::UpdatePhase() { scene_.RunUpdates(); }

void FrameLoop::RoutinePhase() {
    scene_.RunRoutines();
    // Real-time waits (a sound's end, the music loop) resume here too.
    Async::Pump();
}

void FrameLoop::TweenPhase() {
    Tweens::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime());
    // Volume fades have just moved; every playing source takes the new mix.
    Audio::Update();
}

void FrameLoop::LateUpdatePhase() { scene_.RunLateUpdates(); }

void FrameLoop::TriggerExitPhase() { Physics::ProcessTriggers(); }

void FrameLoop::DestructionPhase() { scene_.FlushDestroyed(); }

void FrameLoop::SceneChangePhase() { SceneManager::ApplyPendingLoad(scene_); }

void FrameLoop::RenderPhase() {
    if (renderer_) renderer_->Render(scene_);
}

}  // namespace Engine
