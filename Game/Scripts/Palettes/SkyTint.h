#pragma once
// Keeps the sky behind the board and the fog that fades the far ground in
// the colour of the shared "Sky" material, so a palette that recolours the
// ground also recolours the haze it melts into.
#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine {
class Camera;
}

class SkyTint : public Engine::Component {
public:
    Engine::MaterialPtr _sky;
    Engine::Ref<Engine::Camera> _camera;

    // The fog and the camera's background take the sky's colour now.
    void Apply();

protected:
    void Start() override { Apply(); }
    // Late, so a palette applied during this frame's updates shows in this frame.
    void LateUpdate() override { Apply(); }
};
