#pragma once
// The OpenGL 3.3 core backend. Construct it with the window's context
// current. Frames go straight into the window, or through a multisampled
// target when the driver has real multisampling; a read-back draws the last
// frame again into a target of its own.
#include <functional>
#include <memory>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/ScreenBatch.h"

namespace Engine {

class GLRenderer : public Renderer {
public:
    struct Options {
        int msaaSamples = 4;       // 0 or 1: no multisampling
        int shadowMapSize = 2048;  // pixels along each side
    };
    GLRenderer();
    explicit GLRenderer(Options options);
    ~GLRenderer() override;

    bool ReadPixels(Image& out) override;
    void FinishPixels() override;
    bool headless() const override { return false; }
    // Samples per pixel actually in use (1 when multisampling is unavailable).
    int msaaSamples() const;
    // How often the scenery's kept picture was drawn again, and how often a
    // frame took it as it was.
    long long stillRedraws() const;
    long long stillReuses() const;

    // Drawn last into every frame, after the screen shapes, with the frame's
    // target bound: a developer's layer over the game. It is told what the
    // target shows: the whole window (`wholeWindow`), or only the game's
    // area of it (`areaX`, `areaY`, `width`, `height`, GL pixels from the
    // window's top left) in a target of that size. Read-backs draw it too, so
    // screenshots show it.
    struct LateLayerTarget {
        bool wholeWindow = true;
        int areaX = 0, areaY = 0, width = 0, height = 0;
    };
    std::function<void(const LateLayerTarget&)> lateLayer;

protected:
    void Draw(const DrawList& list, const SpriteList& sprites, const RenderView& view,
              const ScreenBatch* overlay) override;

private:
    void DrawLateLayer(const RenderView& view, bool intoWindow);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    // What the last frame was drawn from, to draw it again for a read-back.
    RenderView lastView_;
    ScreenBatch lastOverlay_;
};

}  // namespace Engine
