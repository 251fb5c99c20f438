#pragma once
// The drawing seam between the frame loop and a backend. Each frame the loop
// hands over the scene, the camera's view and the screen-space shapes of the
// UI; the renderer gathers the active renderers into a DrawList and the
// backend draws it. The game never talks to a backend directly.
#include <string>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderStats.h"
#include "Engine/Render/RenderView.h"
#include "Engine/Render/SpriteList.h"

namespace Engine {

class Scene;
class ScreenBatch;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws one frame: the 3D scene (all scenes when null), then `overlay` on top.
    void Render(const Scene* scene, const RenderView& view, const ScreenBatch* overlay = nullptr);
    // Counts of the last frame.
    const RenderStats& stats() const { return stats_; }
    const DrawList& lastDrawList() const { return list_; }
    const SpriteList& lastSprites() const { return sprites_; }

    // The last frame's pixels, top row first; false when the backend has none.
    virtual bool ReadPixels(Image& out) { return false; }
    // Reads the last frame back and writes it as PNG.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    virtual bool headless() const = 0;
    // Waits until the last frame's pixels are drawn (a backend that draws
    // later, such as a GPU or a software rasteriser's threads).
    virtual void FinishPixels() {}

protected:
    virtual void Draw(const DrawList& list, const SpriteList& sprites, const RenderView& view,
                      const ScreenBatch* overlay) = 0;
    RenderStats stats_;

private:
    DrawList list_;
    SpriteList sprites_;
};

}  // namespace Engine
