#pragma once
// The scene's directional light: it shines along its transform's forward axis.
// The first active light is the one that lights and shadows the scene.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    // A shadow map: crisp contact shadows, at the price of drawing every
    // caster twice. Scenes that ground their objects with blob shadows
    // leave it off.
    bool shadows = false;
    // 0: no darkening in shadow, 1: shadowed surfaces get only ambient light.
    float shadowStrength = 0.45f;

    // The light that draws the scene, or null.
    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
