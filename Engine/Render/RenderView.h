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
    // The window's whole drawable when the frame fills only part of it (the
    // letterbox): its size, where the frame's top-left corner sits in it, and
    // the colour of the bars around. Zero sizes: the frame is the window.
    int windowWidth = 0, windowHeight = 0;
    int areaX = 0, areaY = 0;
    Color barColor = Color::Hex(0x161c29);
    bool letterboxed() const { return windowWidth > width || windowHeight > height; }

    // A perspective camera at `position` turned by `rotation`, looking along its +z.
    static RenderView Perspective(Vector3 position, Quaternion rotation, float fovYDegrees, float nearClip,
                                  float farClip, int width, int height);
    // Window pixel (origin top left, y down) of a world point; z is the
    // distance along the view direction.
    Vector3 WorldToPixel(Vector3 world) const;
};

}  // namespace Engine
