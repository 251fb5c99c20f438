#pragma once
// The frame loop's renderer: each frame it takes the view of the main camera
// (or of `viewSource`), lets the backend draw the scene and what the screen
// layers put into the overlay, and presents the result in the window.
// Windowed runs draw through GL; headless runs through the null backend, so
// that what would be on screen can still be counted.
#include <functional>
#include <memory>

#include "Engine/Platform/IRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ScreenBatch.h"
#include "Engine/UI/UiDrawList.h"

namespace Engine {

class Camera;
class Window;

class SceneRenderer : public IRenderer {
public:
    // `window` may be null (headless); `headlessWidth` x `headlessHeight` is
    // then the size views are made for.
    SceneRenderer(std::unique_ptr<Renderer> backend, Window* window, int headlessWidth = 540,
                  int headlessHeight = 960);
    ~SceneRenderer() override;

    void Render(Scene& scene) override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    Renderer& backend() { return *backend_; }
    // The screen layer of the last frame: the widgets' draw list and the
    // shapes it became. Code may add its own shapes through `extraOverlay`
    // (filled before each frame's widgets, drawn over them).
    const UI::UiDrawList& uiDrawList() const { return uiList_; }
    const ScreenBatch& overlay() const { return overlay_; }
    std::function<void(ScreenBatch&)> extraOverlay;

    // Turns widget primitives into screen shapes.
    static void AppendUi(const UI::UiDrawList& list, ScreenBatch& out);
    // Replaces the camera as the source of the view (tests, captures).
    std::function<RenderView(int drawableWidth, int drawableHeight)> viewSource;

    // What `camera` sees, drawn into `drawableWidth` x `drawableHeight` pixels.
    static RenderView ViewOf(const Camera& camera, int drawableWidth, int drawableHeight);

    // Frame measurements turn this on to split the buffer swap (on a
    // software rasteriser: waiting for the pixels and copying them to the
    // window) from the drawing before it. Off, the swap is not timed.
    bool timeSwap = false;
    // Without vsync the frame loop times the showing of frames itself: with
    // `holdSwap` a frame is drawn to its last pixel (which the swap would
    // otherwise wait for, timed as the swap) and kept back until
    // PresentHeld, which the loop calls when the frame is due.
    bool holdSwap = false;
    void PresentHeld();
    double lastSwapMs = 0, lastSwapCpuMs = 0;  // wall and this thread's CPU

    // The renderer of the running game, or null.
    static SceneRenderer* Current() { return current_; }

private:
    RenderView MakeView(int w, int h) const;
    bool held_ = false;
    std::unique_ptr<Renderer> backend_;
    UI::UiDrawList uiList_;
    ScreenBatch overlay_;
    Window* window_;
    int headlessWidth_, headlessHeight_;
    static inline SceneRenderer* current_ = nullptr;
};

}  // namespace Engine
