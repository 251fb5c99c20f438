#include "Engine/Platform/FrameLoop.h"

#include "Engine/Platform/IRenderer.h"
#include "Engine/Platform/SceneManager.h"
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
}

void FrameLoop::UpdatePhase() { scene_.RunUpdates(); }

void FrameLoop::RoutinePhase() { scene_.RunRoutines(); }

void FrameLoop::TweenPhase() { Tweens::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); }

void FrameLoop::LateUpdatePhase() { scene_.RunLateUpdates(); }

void FrameLoop::DestructionPhase() { scene_.FlushDestroyed(); }

void FrameLoop::SceneChangePhase() { SceneManager::ApplyPendingLoad(scene_); }

void FrameLoop::RenderPhase() {
    if (renderer_) renderer_->Render(scene_);
}

}  // namespace Engine
