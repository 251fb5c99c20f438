#pragma once
#include "Engine/Math/Math.h"

namespace Engine { class JsonReader; }

// A punch of the scale: pushed by Punch, springing back within Duration.
struct BounceConfiguration {
    float Duration = 0;
    Engine::Vector3 Punch;
    int Vibrato = 10;        // oscillations
    float Elasticity = 1.0f; // 0: no overshoot; 1: overshoots as far as the push

    static BounceConfiguration FromJson(const Engine::JsonReader& json);
};
