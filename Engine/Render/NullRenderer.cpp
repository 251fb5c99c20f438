#include "Engine/Render/NullRenderer.h"

namespace Engine {

// Everything worth counting is counted while the frame is gathered.
void NullRenderer::Draw(const DrawList&, const SpriteList&, const RenderView&, const ScreenBatch*) {}

}  // namespace Engine
