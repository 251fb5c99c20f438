#pragma once
// The cheat menu's drawing in a windowed developer run: the immediate-mode
// widget layer over the GL frame, fed with the window's events, built once a
// frame from the menu. Builds without the widget library (and headless runs)
// keep the menu working through its controls, only undrawn: every call here
// then does nothing.
#include <memory>

union SDL_Event;

namespace Engine {
class GLRenderer;
class ImGuiLayer;
class Window;
}  // namespace Engine

namespace Commute {

class CheatMenuLayer {
public:
    CheatMenuLayer();
    ~CheatMenuLayer();

    // With the window's context current; says on standard error and draws
    // nothing when the widgets cannot be set up.
    void Attach(Engine::Window& window, Engine::GLRenderer& renderer);
    void ProcessEvent(const SDL_Event& event);
    // Once a frame, in the input phase: the menu's clicks and edits apply there.
    void BuildFrame();

private:
    std::unique_ptr<Engine::ImGuiLayer> layer_;
    Engine::GLRenderer* renderer_ = nullptr;
};

}  // namespace Commute
