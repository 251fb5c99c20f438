#pragma once
// An SDL window with an OpenGL 3.3 core context, made current on creation.
// High-DPI aware: the drawable may have more pixels than the window has
// points, and text and outlines scale by that density.
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class GLWindow {
public:
    struct Options {
        std::string title = "Commute";
        int width = 540;
        int height = 960;
        bool hidden = false;     // for tests and captures
        bool resizable = true;
        bool vsync = true;
    };
    // Null, with `error` set, when there is no display or no suitable GL.
    static std::unique_ptr<GLWindow> Open(const Options& options, std::string* error = nullptr);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    SDL_Window* window() const { return window_; }
    void* context() const { return context_; }
    void MakeCurrent() const;
    void Swap() const;
    int drawableWidth() const;
    int drawableHeight() const;
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    float pixelDensity() const;
    // "4.5 (Core Profile) Mesa ..." and the renderer's name.
    std::string glDescription() const;

private:
    GLWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Engine
