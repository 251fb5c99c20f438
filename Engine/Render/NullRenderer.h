#pragma once
// The backend of headless runs: draws nothing, counts what a real backend
// would draw (see RenderStats), so tests can check visibility without a GPU.
#include "Engine/Render/Renderer.h"

namespace Engine {

class NullRenderer : public Renderer {
public:
    bool headless() const override { return true; }

protected:
    void Draw(const DrawList& list, const SpriteList& sprites, const RenderView& view,
              const ScreenBatch* overlay) override;
};

}  // namespace Engine
