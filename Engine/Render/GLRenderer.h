#pragma once
// The OpenGL 3.3 core backend. Construct it with the window's context
// current; it draws into its own multisampled target (when the driver offers
// one), resolves it for read-back and copies it to the window.
#include <memory>

#include "Engine/Render/Renderer.h"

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

protected:
    void Draw(const DrawList& list, const SpriteList& sprites, const RenderView& view,
              const ScreenBatch* overlay) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
