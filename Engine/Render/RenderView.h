#pragma once
// What one frame is drawn from: the view and projection of the camera, its
// place, the size of the target in pixels and the colour the frame starts
// from. The camera fills one in every frame; tests build one by hand.
#include "Engine/Math/Math.h"

namespace Engine {

struct RenderView {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 position{};
    Vector3 forward{0, 0, 1};
    int width = 1;   // drawable pixels
    int height = 1;
    Color clearColor = Color::Hex(0xaee3f5);

    // A perspective camera at `position` turned by `rotation`, looking along its +z.
    static RenderView Perspective(Vector3 position, Quaternion rotation, float fovYDegrees, float nearClip,
                                  float farClip, int width, int height);
    // Window pixel (origin top left, y down) of a world point; z is the
    // distance along the view direction.
    Vector3 WorldToPixel(Vector3 world) const;
};

}  // namespace Engine
