#pragma once
// Turns its object about a local axis: rotors, propellers.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

class Spinner : public Engine::Component {
public:
    Engine::Vector3 axis{0, 1, 0};
    float degreesPerSecond = 360;

protected:
    void Update() override;
};
