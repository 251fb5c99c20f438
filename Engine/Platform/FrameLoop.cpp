#include "Engine/Platform/FrameLoop.h"

#include "Engine/Async/Task.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Platform/IRenderer.h"
#include "Engine/Platform/SceneManager.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

void FrameLoop::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    InputPhase();
    UpdatePhase();
    RoutinePhase();
    TweenPhase();
    LateUpdatePhase();
    DestructionPhase();
    SceneChangePhase();
    RenderPhase();
}

void FrameLoop::InputPhase() {
    if (inputFeed_) inputFeed_();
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

void FrameLoop::DestructionPhase() { scene_.FlushDestroyed(); }

void FrameLoop::SceneChangePhase() { SceneManager::ApplyPendingLoad(scene_); }

void FrameLoop::RenderPhase() {
    if (renderer_) renderer_->Render(scene_);
}

}  // namespace Engine
