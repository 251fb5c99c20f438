/*
 * Runs one frame in a fixed order: gather the scene into the draw and sprite lists, count what
 * they hold, then pass both to the backend's Draw. The counts come from the lists and the overlay,
 * not from the backend.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/ScreenBatch.h"

namespace Engine {

void Renderer::Render(const Scene* scene, const RenderView& view, const ScreenBatch* overlay) {
    list_.Build(scene, view);
    sprites_.Build(scene, view);
    // The frame count is the one figure that outlives the reset.
    long long frames = stats_.frames;
    stats_ = {};
    stats_.frames = frames + 1;
    stats_.renderers = list_.renderers;
    stats_.triangles = list_.triangles;
    stats_.shadowCasters = list_.shadowCasters;
    stats_.outlined = list_.outlined;
    stats_.transparent = list_.transparentCount;
    // One list entry counts as one draw call; sprite and overlay draws are added further down.
    stats_.drawCalls = static_cast<int>(list_.shadow.size() + list_.still.size() + list_.opaque.size() + list_.outline.size() + list_.stillDecal.size() + list_.decal.size() + list_.transparent.size());
    stats_.textLabels = sprites_.labels;
    stats_.particles = sprites_.particles;
    stats_.glyphs = sprites_.glyphs + (overlay ? overlay->glyphs : 0);
    stats_.screenQuads = overlay ? overlay->shapes + overlay->glyphs : 0;
    stats_.drawCalls += static_cast<int>(sprites_.draws.size()) + (overlay ? static_cast<int>(overlay->draws.size()) : 0);
    Draw(list_, sprites_, view, overlay);
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    Image img;
    // The base ReadPixels returns false, so a backend that does not override it ends here.
    if (!ReadPixels(img)) {
        if (error) *error = "cannot write " + path + ": this renderer keeps no pixels (headless run)";
        return false;
    }
    return img.WritePng(path, error);
}

}  // namespace Engine
