#pragma once
// Flies the camera between authored viewpoints for recording footage: the
// previous key (A) and the next key (D) step through the viewpoints,
// wrapping round; the default key (S) goes back to the level's play view
// without forgetting which viewpoint was last, so the next step continues
// from there. At most one key counts a frame, in that order.
#include <vector>

#include "Engine/Input/KeyCode.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class CameraSwitcher : public Engine::Component {
public:
    Engine::KeyCode _previousCamera = Engine::KeyCode::A;
    Engine::KeyCode _nextCamera = Engine::KeyCode::D;
    Engine::KeyCode _defaultCamera = Engine::KeyCode::S;
    std::vector<Engine::Ref<Engine::GameObject>> _cameraLocations;

    // -1: the level's play view.
    int currentCameraIdx() const { return _currentCameraIdx; }

protected:
    void Update() override;

private:
    void EnableCamera(int index);
    int _currentCameraIdx = -1;
};
