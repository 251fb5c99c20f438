/*
 * Copies the sky material's colour, made opaque, to the fog and to the camera's background if a
 * camera is set.
 */
#include "Game/Scripts/Palettes/SkyTint.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"

void SkyTint::Apply() {
    if (!_sky) return;
    Engine::Color sky = _sky->color;
    sky.a = 1;
    Engine::RenderSettings::fogColor = sky;
    if (Engine::Camera* camera = _camera.Get()) camera->backgroundColor = sky;
}
