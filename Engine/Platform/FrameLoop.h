#pragma once
// One frame of the game, in a fixed order of named phases:
//   time           Time advances once, by the frame's length;
//   input          the feed (window events or a script) hands its events to
//                  the input backend, then Input latches this frame's state
//                  and the widgets hear the pointer;
//   updates        Update of every active component (Start first for new ones);
//   routines       waiting routines and delayed calls that are due, then
//                  the real-time waits (Async::Pump);
//   tweens         scaled-time tweens, then unscaled-time ones; then every
//                  playing sound takes the current mix (Audio::Update);
//   late updates   LateUpdate of every active component;
//   trigger exits  bodies that left a trigger volume are reported;
//   destruction    everything destroyed during the frame goes, with OnDestroy;
//   scene change   a scene load asked for during the frame takes effect;
//   render         the renderer draws and presents the frame (none headless).
// The input phase also lets the vibrator's timed patterns move on.
//
// The game and the tests step frames through this one loop, so there is one
// frame order to read and to trust.
#include <functional>

#include "Engine/Time/Time.h"

namespace Engine {

class IRenderer;
class Scene;

enum class FramePhase { Time, Input, Updates, Routines, Tweens, LateUpdates, TriggerExits, Destruction, SceneChange, Render };

const char* FramePhaseName(FramePhase phase);

class FrameLoop {
public:
    explicit FrameLoop(Scene& scene) : scene_(scene) {}

    // May be null: nothing is drawn (headless).
    void SetRenderer(IRenderer* renderer) { renderer_ = renderer; }
    IRenderer* renderer() const { return renderer_; }
    // Called at the start of the input phase, with the frame's time already
    // set: the place to pump window events or to play a script.
    void SetInputFeed(std::function<void()> feed) { inputFeed_ = std::move(feed); }

    // Runs one whole frame that lasted `unscaledDelta` seconds.
    void RunFrame(float unscaledDelta);
    // Runs `frames` whole frames of the same length, the headless step unless told.
    void RunFrames(int frames, float unscaledDelta = Time::kFixedStep);

    // Told as each phase of any loop begins, so a check can see that every
    // way of running frames (the game's run, the tests') takes the same
    // phases in the same order. Null: nobody listens.
    static void SetPhaseWatcher(std::function<void(FramePhase)> watcher);

private:
    void InputPhase();
    void UpdatePhase();
    void RoutinePhase();
    void TweenPhase();
    void LateUpdatePhase();
    void TriggerExitPhase();
    void DestructionPhase();
    void SceneChangePhase();
    void RenderPhase();
    static void Enter(FramePhase phase);

    Scene& scene_;
    IRenderer* renderer_ = nullptr;
    std::function<void()> inputFeed_;
};

}  // namespace Engine
