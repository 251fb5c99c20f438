#pragma once
// One frame of the game, in a fixed order of named phases:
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
// Time advances once, before the input phase.
#include <functional>

namespace Engine {

class IRenderer;
class Scene;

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

    Scene& scene_;
    IRenderer* renderer_ = nullptr;
    std::function<void()> inputFeed_;
};

}  // namespace Engine
