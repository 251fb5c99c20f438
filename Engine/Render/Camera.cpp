/*
 * Maps points between the world and window pixels in two steps, by way of camera space and device
 * x, y in -1..1. The transform, the lens fields and the window size are read on each call, so a
 * move or a resize needs no update. Enabling and disabling maintain a shared list of cameras, from
 * which main() picks one.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

float Camera::aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() { return Screen::width(); }
int Camera::pixelHeight() { return Screen::height(); }

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // The object's scale does not stretch what the camera sees.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    Matrix4x4 p;
    const float n = nearClipPlane, f = farClipPlane;
    p.m[0][0] = 1.0f / (orthographicSize * aspect());
    p.m[1][1] = 1.0f / orthographicSize;
    // Depth maps the near plane to -1 and the far plane to 1: with n = 1 and f = 3 the scale is 1
    // and the offset -2, so z = 1 gives -1 and z = 3 gives 1.
    p.m[2][2] = 2.0f / (f - n);
    p.m[3][2] = -(f + n) / (f - n);
    return p;
}

Vector3 Camera::ViewPoint(float ndcX, float ndcY, float depth) const {
    if (orthographic) return {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, depth};
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    return {ndcX * depth * tanHalf * aspect(), ndcY * depth * tanHalf, depth};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = worldToCameraMatrix().MultiplyPoint(world);
    float ndcX, ndcY;
    if (orthographic) {
        ndcX = c.x / (orthographicSize * aspect());
        ndcY = c.y / orthographicSize;
    } else {
        // Behind the camera z is negative, so the division mirrors x and y; a caller must check
        // the sign of the returned z before using the pixel.
        const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
        // A point in the camera's own plane has no screen position; keep it finite.
        const float z = std::fabs(c.z) < 1e-12f ? 1e-12f : c.z;
        ndcX = c.x / (z * tanHalf * aspect());
        ndcY = c.y / (z * tanHalf);
    }
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (1.0f - ndcY) * 0.5f * static_cast<float>(Screen::height()), c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float ndcX = 2.0f * screen.x / static_cast<float>(Screen::width()) - 1.0f;
    const float ndcY = 1.0f - 2.0f * screen.y / static_cast<float>(Screen::height());
    return cameraToWorldMatrix().MultiplyPoint(ViewPoint(ndcX, ndcY, screen.z));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // With nearClipPlane at zero both points would coincide and leave no direction, so perspective
    // needs it above zero.
    return Ray(onNear, onNear - transform().position());
}

Camera* Camera::main() {
    if (Camera* m = main_.Get(); m && m->isActiveAndEnabled()) return m;
    for (auto it = enabled_.rbegin(); it != enabled_.rend(); ++it)
        if ((*it)->isMain) return *it;
    return enabled_.empty() ? nullptr : enabled_.front();
}

void Camera::OnEnable() {
    enabled_.push_back(this);
    if (isMain) main_ = this;
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed. Erasing
    // keeps the enable order that main() relies on.
    std::erase(enabled_, this);
    if (main_ == this) main_ = nullptr;
}

}  // namespace Engine
