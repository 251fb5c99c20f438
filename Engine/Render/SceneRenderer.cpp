#include "Engine/Render/SceneRenderer.h"

#include "Engine/Platform/Window.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

SceneRenderer::SceneRenderer(std::unique_ptr<Renderer> backend, Window* window, int headlessWidth,
                             int headlessHeight)
    : backend_(std::move(backend)), window_(window), headlessWidth_(headlessWidth), headlessHeight_(headlessHeight) {
    current_ = this;
}

SceneRenderer::~SceneRenderer() {
    if (current_ == this) current_ = nullptr;
}

RenderView SceneRenderer::MakeView(int w, int h) const {
    if (viewSource) return viewSource(w, h);
    // No camera yet: a view over the origin from above and behind, like the board's.
    return RenderView::Perspective({0, 12, -9}, Quaternion::Euler(55, 0, 0), 45, 0.3f, 200, w, h);
}

void SceneRenderer::Render(Scene& scene) {
    int w = headlessWidth_, h = headlessHeight_;
    if (window_) {
        Vector2Int d = window_->drawableSize();
        w = d.x;
        h = d.y;
    }
    backend_->Render(&scene, MakeView(w, h));
    if (window_) window_->SwapBuffers();
}

bool SceneRenderer::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return backend_->SaveScreenshot(file.string(), &error);
}

}  // namespace Engine
