/*
 * Clears the window's whole drawable area to the background colour and swaps buffers, drawing
 * nothing of the scene it is handed; a screenshot request returns false with a message in error.
 */
#include "Engine/Platform/ClearRenderer.h"

#include <epoxy/gl.h>

#include "Engine/Platform/Window.h"

namespace Engine {

void ClearRenderer::Render(Scene&) {
    Vector2Int size = window_.drawableSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(background_.r, background_.g, background_.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    window_.SwapBuffers();
}

bool ClearRenderer::SaveScreenshot(const std::filesystem::path&, std::string& error) {
    error = "this build draws no scene yet, so it has no frame to save";
    return false;
}

}  // namespace Engine
