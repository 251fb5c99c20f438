/*
 * Runs a frame by calling the phase methods in a fixed order, naming each one to the watcher just
 * before its work starts. The phases share the loop's one scene and the static services for time,
 * input, tweens, audio and physics. Time moves first because the tween phase reads its deltas, and
 * a pending scene load is applied before rendering, so the renderer is called after the change.
 */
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

namespace {

// One watcher serves every FrameLoop. Being a local static, it is built on first use, so it can be
// set even during static initialisation.
std::function<void(FramePhase)>& Watcher() {
    static std::function<void(FramePhase)> watcher;
    return watcher;
}

}  // namespace

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Time: return "time";
        case FramePhase::Input: return "input";
        case FramePhase::Updates: return "updates";
        case FramePhase::Routines: return "routines";
        case FramePhase::Tweens: return "tweens";
        case FramePhase::LateUpdates: return "late updates";
        case FramePhase::TriggerExits: return "trigger exits";
        case FramePhase::Destruction: return "destruction";
        case FramePhase::SceneChange: return "scene change";
        case FramePhase::Render: return "render";
    }
    // Reached only by a value that is none of the named phases, such as one cast from an integer.
    return "?";
}

void FrameLoop::SetPhaseWatcher(std::function<void(FramePhase)> watcher) { Watcher() = std::move(watcher); }

void FrameLoop::Enter(FramePhase phase) {
    // Calling an empty std::function throws, so the test is what lets a loop run with no watcher
    // set.
    if (Watcher()) Watcher()(phase);
}

void FrameLoop::RunFrame(float unscaledDelta) {
    Enter(FramePhase::Time);
    Time::BeginFrame(unscaledDelta);
    Enter(FramePhase::Input);
    InputPhase();
    Enter(FramePhase::Updates);
    UpdatePhase();
    Enter(FramePhase::Routines);
    RoutinePhase();
    Enter(FramePhase::Tweens);
    TweenPhase();
    Enter(FramePhase::LateUpdates);
    LateUpdatePhase();
    Enter(FramePhase::TriggerExits);
    TriggerExitPhase();
    Enter(FramePhase::Destruction);
    DestructionPhase();
    Enter(FramePhase::SceneChange);
    SceneChangePhase();
    Enter(FramePhase::Render);
    RenderPhase();
}

void FrameLoop::RunFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) RunFrame(unscaledDelta);
}

void FrameLoop::InputPhase() {
    // The feed must come before Input::BeginFrame, which latches the frame's state; events handed
    // over afterwards would miss this frame's latch.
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

// Runs ahead of FlushDestroyed, so triggers are compared before the objects destroyed in this
// frame are flushed.
void FrameLoop::TriggerExitPhase() { Physics::ProcessTriggers(); }

void FrameLoop::DestructionPhase() { scene_.FlushDestroyed(); }

void FrameLoop::SceneChangePhase() { SceneManager::ApplyPendingLoad(scene_); }

void FrameLoop::RenderPhase() {
    if (renderer_) renderer_->Render(scene_);
}

}  // namespace Engine
