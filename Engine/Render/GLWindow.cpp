/*
 * Opens an SDL window together with its OpenGL context and wraps the calls that depend on the
 * pair. Open works in a fixed order: video system, context attributes, window, context, version
 * check, swap interval. A failure at any step up to the version check returns null, and the partly
 * built object releases what it already holds.
 */
#include "Engine/Render/GLWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace Engine {

std::unique_ptr<GLWindow> GLWindow::Open(const Options& o, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<GLWindow> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("cannot start the video system");
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own targets; the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Owned from the start, so that each early return below runs the destructor on whatever exists
    // by then.
    auto w = std::unique_ptr<GLWindow>(new GLWindow());
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  flags);
    if (!w->window_) return fail("cannot open a window");
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return fail("cannot create an OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // epoxy reports major * 10 + minor for the current context, so 3.3 is 33 and a 21 is printed
    // as 2.1. SDL has not failed here, hence a message without SDL_GetError.
    if (epoxy_gl_version() < 33) {
        if (error) *error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) +
                            "." + std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    // Applies to the current context, so it must come after MakeCurrent.
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    return w;
}

GLWindow::~GLWindow() {
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

void GLWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }
void GLWindow::Swap() const { SDL_GL_SwapWindow(window_); }

int GLWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GLWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float GLWindow::pixelDensity() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A drawable 1080 pixels wide in a window of 540 points gives 2; a window of zero width gives
    // 1 instead of a division by zero.
    return ww > 0 ? static_cast<float>(drawableWidth()) / ww : 1.0f;
}

std::string GLWindow::glDescription() const {
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " / " + (r ? r : "?");
}

}  // namespace Engine
