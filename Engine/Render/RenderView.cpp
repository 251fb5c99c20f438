/*
 * Builds a view from a camera pose and projects world points to pixels with it.
 */
#include "Engine/Render/RenderView.h"

#include <algorithm>

namespace Engine {

RenderView RenderView::Perspective(Vector3 position, Quaternion rotation, float fovY, float nearClip, float farClip,
                                   int width, int height) {
    RenderView v;
    v.width = std::max(1, width);
    // At least one pixel, since the aspect ratio divides by it.
    v.height = std::max(1, height);
    v.position = position;
    v.forward = rotation * Vector3::forward();
    v.view = Matrix4x4::TRS(position, rotation, Vector3::one()).Inverse();
    v.projection = Matrix4x4::Perspective(fovY, static_cast<float>(v.width) / v.height, nearClip, farClip);
    return v;
}

Vector3 RenderView::WorldToPixel(Vector3 world) const {
    Vector3 viewPos = view.MultiplyPoint(world);
    Vector4 clip = projection * Vector4{viewPos.x, viewPos.y, viewPos.z, 1};
    // A point level with the camera has a w near zero and cannot be divided.
    if (std::abs(clip.w) < 1e-9f) return {0, 0, viewPos.z};
    float nx = clip.x / clip.w, ny = clip.y / clip.w;
    // Clip y points up and pixel y down, hence the flip: ny = 1 gives row 0.
    return {(nx * 0.5f + 0.5f) * width, (0.5f - ny * 0.5f) * height, viewPos.z};
}

}  // namespace Engine
