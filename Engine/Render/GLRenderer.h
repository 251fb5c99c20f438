#pragma once
// The OpenGL 3.3 core backend. Construct it with the window's context
// current. Frames go straight into the window, or through a multisampled
// target when the driver has real multisampling; a read-back draws the last
// frame again into a target of its own.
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
    bool headless() const override { return false; }
    // Samples per pixel actually in use (1 when multisampling is unavailable).
    int msaaSamples() const;
    // How often the scenery's kept picture was drawn again, and how often a
    // frame took it as it was.
    long long stillRedraws() const;
    long long stillReuses() const;

protected:
    void Draw(const DrawList& list, const SpriteList& sprites, const RenderView& view,
              const ScreenBatch* overlay) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    // What the last frame was drawn from, to draw it again for a read-back.
    RenderView lastView_;
    ScreenBatch lastOverlay_;
};

}  // namespace Engine
