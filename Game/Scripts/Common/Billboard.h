#pragma once
// Keeps its object turned like the main camera, so a label or a picture in
// the world always faces the player. The camera is taken when the component
// is switched on; without one then, it stays still until switched on again.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

class Billboard : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _mainCameraTransform;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};
