#pragma once
// Immediate-mode developer widgets over the game's own frame: the window's
// events go to it, each frame the owner describes its widgets once
// (BuildFrame), and the GL backend draws them last into the frame
// (DrawInto, through GLRenderer::lateLayer), screenshots included. The game
// decides what is shown; this layer only knows the window and GL.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Render/GLRenderer.h"

union SDL_Event;

namespace Engine {

class Window;

class ImGuiLayer {
public:
    // With the window's GL context current. Null with `error` set when the
    // widgets cannot be set up. `fontFile` (a TrueType file) is drawn
    // `fontPixels` window points tall; the built-in font stands in when it
    // cannot be read.
    static std::unique_ptr<ImGuiLayer> Create(Window& window, const std::string& fontFile, float fontPixels,
                                              std::string& error);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    // Starts a frame of widgets, runs `content` (which calls ImGui), and
    // keeps what it drew for DrawInto. Clicks and edits answer inside
    // `content`, so the owner applies them at the point in the frame where it
    // calls this.
    void BuildFrame(const std::function<void()>& content);
    // Draws the kept widgets into the bound target (see GLRenderer::lateLayer).
    void DrawInto(const GLRenderer::LateLayerTarget& target);

private:
    explicit ImGuiLayer(Window& window) : window_(window) {}
    Window& window_;
    bool built_ = false;
};

}  // namespace Engine
