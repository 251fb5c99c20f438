#pragma once
// The eye the world is seen through: where it stands and looks (its object's
// transform; it looks along its own +z, with its +y up on the screen), how
// wide it sees (a vertical field of view) and how near and far. It turns
// world points into screen points and screen points into rays for the
// pointer. Screen points are window pixels with the origin at the top-left
// corner and y growing downward; the screen size comes from Screen.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Parallel projection instead of perspective, showing 2 * orthographicSize
    // world units from the bottom of the screen to the top.
    bool orthographic = false;
    float orthographicSize = 5.0f;
    // What the renderer clears the screen with.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // The scene's main camera (set it before the camera is enabled).
    bool isMain = false;

    // Width over height of the window.
    static float aspect();
    static int pixelWidth();
    static int pixelHeight();

    // Camera space is this camera's own frame: x right, y up, z forward.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // From camera space to OpenGL clip space.
    Matrix4x4 projectionMatrix() const;

    // x, y in window pixels (top-left origin); z is the distance in front of
    // the camera along its view axis, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at window pixel (x, y) and distance z along the view axis.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the near plane through a window pixel, away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;

    // The camera marked isMain that was last enabled, or else the first
    // enabled one; null when no camera is enabled.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras() { return enabled_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point at normalised device x, y (-1..1) and view depth z.
    Vector3 ViewPoint(float ndcX, float ndcY, float depth) const;

    static inline std::vector<Camera*> enabled_;
    static inline Ref<Camera> main_;
};

}  // namespace Engine
