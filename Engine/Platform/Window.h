#pragma once
// The game's one window with its OpenGL 3.3 core context. Needs SDL's video
// subsystem to be initialised before Open.
#include <memory>
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Render/Image.h"

struct SDL_Window;

namespace Engine {

class Window {
public:
    // How small the player can drag the window.
    static constexpr int kMinimumWidth = 180;
    static constexpr int kMinimumHeight = 320;

    // Empty, with `error` set, when the window or the context cannot be made
    // (no display, no GL 3.3 core driver).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    uint32_t id() const;
    // Size in window pixels, the unit of pointer positions.
    Vector2Int size() const;
    // Size of the GL framebuffer (larger than size() on high-density screens).
    Vector2Int drawableSize() const;
    void SwapBuffers();
    // The whole screen at the desktop's resolution (no mode change), or back
    // to the window it was.
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // Whether the window system has taken the window away (another program
    // destroyed it): the game then ends as if it had been closed.
    bool lost() const;
    // The picture the desktop shows for the window (title bar, task switcher).
    void SetIcon(const Image& icon);
    // Asks the driver to hold each swap to the display's refresh (adaptive
    // where offered: a late frame shows at once instead of a whole refresh
    // later) or to swap at once. Returns whether swaps now wait for the
    // display; a driver that offers no vsync answers false.
    bool SetVsync(bool on);

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;  // SDL_GLContext
};

}  // namespace Engine
