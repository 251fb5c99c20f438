#pragma once
#include "Engine/Math/Math.h"

namespace Engine { class JsonReader; }

// A position shake that fades out, with no snapping to whole units.
struct ShakeConfiguration {
    float Duration = 0;
    Engine::Vector3 Strength;
    int Vibrato = 0;
    float Randomness = 0;  // degrees

    static ShakeConfiguration FromJson(const Engine::JsonReader& json);
};
