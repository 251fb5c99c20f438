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
    bool shadows = true;
    // 0: no darkening in shadow, 1: shadowed surfaces get only ambient light.
    float shadowStrength = 0.45f;

    // The light that draws the scene, or null.
    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
