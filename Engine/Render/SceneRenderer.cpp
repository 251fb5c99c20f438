/*
 * Assembles a frame and presents it. Render settles the drawable area, makes the view, turns the
 * widget list into overlay shapes, and gives scene, view and overlay to the backend. With a window
 * it then swaps buffers, or with holdSwap finishes the pixels and leaves the swap to PresentHeld.
 * The widget list and overlay are members reused from frame to frame, so they describe the last
 * frame until the next Render.
 */
#include "Engine/Render/SceneRenderer.h"

#include <time.h>

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Letterbox.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

SceneRenderer::SceneRenderer(std::unique_ptr<Renderer> backend, Window* window, int headlessWidth,
                             int headlessHeight)
    : backend_(std::move(backend)), window_(window), headlessWidth_(headlessWidth), headlessHeight_(headlessHeight) {
    current_ = this;
}

SceneRenderer::~SceneRenderer() {
    // Only the current renderer clears the pointer, so destroying an older one leaves a newer one
    // in place.
    if (current_ == this) current_ = nullptr;
}

RenderView SceneRenderer::MakeView(int w, int h) const {
    // viewSource wins over the main camera, and the fixed view serves only when neither exists.
    if (viewSource) return viewSource(w, h);
    if (const Camera* cam = Camera::main()) return ViewOf(*cam, w, h);
    // No camera: a view over the origin from above and behind, like the board's.
    return RenderView::Perspective({0, 12, -9}, Quaternion::Euler(55, 0, 0), 45, 0.3f, 200, w, h);
}

RenderView SceneRenderer::ViewOf(const Camera& cam, int w, int h) {
    RenderView v;
    v.width = std::max(1, w);
    v.height = std::max(1, h);
    v.view = cam.worldToCameraMatrix();
    v.projection = cam.projectionMatrix();
    v.position = cam.transform().position();
    v.forward = cam.transform().forward();
    v.clearColor = cam.backgroundColor;
    return v;
}

void SceneRenderer::Render(Scene& scene) {
    int w = headlessWidth_, h = headlessHeight_;
    Vector2Int drawable{w, h};
    Letterbox::Area area{0, 0, w, h};
    float scale = 1.0f;
    if (window_) {
        // The camera's screen maths and the drawn frame must agree on the size.
        const Vector2Int ws = window_->size();
        drawable = window_->drawableSize();
        Letterbox::Apply(ws, drawable);
        scale = Screen::dpiScale();
        const Vector2Int origin = Screen::areaOrigin();
        // Screen units become drawable pixels: at scale 2 an origin of 10 becomes 20. The origin
        // stops one pixel short of the far edge, which leaves the size clamps below a range that
        // starts at 1.
        area.x = std::clamp(static_cast<int>(std::lround(origin.x * scale)), 0, std::max(0, drawable.x - 1));
        area.y = std::clamp(static_cast<int>(std::lround(origin.y * scale)), 0, std::max(0, drawable.y - 1));
        area.width = std::clamp(static_cast<int>(std::lround(Screen::width() * scale)), 1, drawable.x - area.x);
        area.height = std::clamp(static_cast<int>(std::lround(Screen::height() * scale)), 1, drawable.y - area.y);
        w = area.width;
        h = area.height;
    }
    RenderView view = MakeView(w, h);
    // When the frame fills the drawable the window fields stay zero, which letterboxed() reads as
    // no bars.
    if (w < drawable.x || h < drawable.y) {
        view.windowWidth = drawable.x;
        view.windowHeight = drawable.y;
        view.areaX = area.x;
        view.areaY = area.y;
    }
    overlay_.Clear();
    // Must be set before shapes are added, since the batch uses it for edge margins and glyph
    // snapping.
    overlay_.pixelScale = scale;
    UI::UiSystem::BuildDrawList(scene, uiList_);
    AppendUi(uiList_, overlay_);
    if (extraOverlay) {
        // The batch still holds the last widget's clip, which would otherwise cut the extra
        // shapes.
        overlay_.SetClip(std::nullopt);
        extraOverlay(overlay_);
    }
    backend_->Render(&scene, view, &overlay_);
    if (!window_) return;
    auto swap = [this] {
        if (!holdSwap) {
            window_->SwapBuffers();
            return;
        }
        // Waiting here puts the cost of finishing the pixels inside the timed section, so
        // PresentHeld has only the swap left.
        backend_->FinishPixels();
        held_ = true;
    };
    if (!timeSwap) {
        swap();
        return;
    }
    auto ms = [](clockid_t clock) {
        timespec ts{};
        clock_gettime(clock, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    };
    // Wall time includes waiting and thread CPU time does not: 8 ms of wall against 1 ms of CPU
    // means this thread was off the processor for about 7 ms.
    const double wall = ms(CLOCK_MONOTONIC), cpu = ms(CLOCK_THREAD_CPUTIME_ID);
    swap();
    lastSwapMs = ms(CLOCK_MONOTONIC) - wall;
    lastSwapCpuMs = ms(CLOCK_THREAD_CPUTIME_ID) - cpu;
}

void SceneRenderer::PresentHeld() {
    // Clearing the flag makes a second call do nothing, so a held frame is swapped once.
    if (!held_ || !window_) return;
    held_ = false;
    window_->SwapBuffers();
}

void SceneRenderer::AppendUi(const UI::UiDrawList& list, ScreenBatch& out) {
    // Commands keep their list order, so later ones land on top. Both branches set the clip, or
    // lift it, because the batch remembers the previous one.
    for (const auto& cmd : list.commands) {
        if (const auto* r = std::get_if<UI::UiRoundedRect>(&cmd)) {
            out.SetClip(r->clip.clipped ? std::optional<UI::Rect>(r->clip.clip) : std::nullopt);
            out.RoundedRect(r->rect, r->cornerRadius, r->color, r->outlineColor, r->outlineWidth,
                            SpriteLibrary::Get(r->sprite));
        } else if (const auto* t = std::get_if<UI::UiTextRun>(&cmd)) {
            out.SetClip(t->clip.clipped ? std::optional<UI::Rect>(t->clip.clip) : std::nullopt);
            out.Text(t->text, t->rect, t->fontSize, t->color, UI::AnchorFractionX(t->alignment),
                     UI::AnchorFractionY(t->alignment), t->bold);
        }
    }
}

bool SceneRenderer::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return backend_->SaveScreenshot(file.string(), &error);
}

}  // namespace Engine
