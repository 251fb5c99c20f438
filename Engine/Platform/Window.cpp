#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <string_view>

#include "Engine/Render/GLApi.h"

#if defined(COMMUTE_WITH_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define COMMUTE_X11_GUARD 1
#endif

namespace Engine {

namespace {

std::atomic<bool> windowLost{false};

#ifdef COMMUTE_X11_GUARD
// Xlib's own handler ends the process on any error. A window destroyed by
// another program makes every later request on it fail with BadWindow or
// BadDrawable: those only mark the window as lost, so the game can end
// normally, saving and writing its outputs. Other errors go on as before.
int (*previousXErrorHandler)(Display*, XErrorEvent*) = nullptr;

int OnXError(Display* display, XErrorEvent* event) {
    if (event->error_code == BadWindow || event->error_code == BadDrawable) {
        windowLost = true;
        return 0;
    }
    return previousXErrorHandler ? previousXErrorHandler(display, event) : 0;
}

// Set before the window exists: it may be taken away while its context is made.
void GuardAgainstLostWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(OnXError);
    if (previous != OnXError) previousXErrorHandler = previous;
}
#else
void GuardAgainstLostWindow() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLApi::kMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GLApi::kMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        GLApi::kEmbedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A window larger than the screen costs its whole framebuffer for
    // nothing and hangs off the edges: it shrinks to fit, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        const double scale = std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    windowLost = false;
    GuardAgainstLostWindow();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN |
                                              SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string(GLApi::kEmbedded ? "cannot create an OpenGL ES 3.0 context: "
                                              : "cannot create an OpenGL 3.3 core context: ") +
                SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Small enough for a corner of the desktop, large enough to tap in; a
    // smaller size asked for on the command line is kept, as a headless run
    // of that size would have it.
    SDL_SetWindowMinimumSize(window, std::min(width, kMinimumWidth), std::min(height, kMinimumHeight));
    std::unique_ptr<Window> opened(new Window(window, context));
    opened->SetVsync(true);
    return opened;
}

Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
#ifdef COMMUTE_X11_GUARD
    // Destroying a window that is already gone fails too: the answer is
    // waited for here, with the guard in place again, rather than at SDL's
    // shutdown, where Xlib's own handler would end the process.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Display* display = SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.display
                                                                                              : nullptr;
    GuardAgainstLostWindow();
    SDL_DestroyWindow(window_);
    if (display) XSync(display, False);
#else
    SDL_DestroyWindow(window_);
#endif
}

uint32_t Window::id() const { return SDL_GetWindowID(window_); }

Vector2Int Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Vector2Int Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool Window::SetVsync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return false;
    }
    if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) return false;
    return SDL_GL_GetSwapInterval() != 0;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool Window::lost() const { return windowLost; }

void Window::SetIcon(const Image& icon) {
    if (icon.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // the window keeps the desktop's default icon
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

}  // namespace Engine
