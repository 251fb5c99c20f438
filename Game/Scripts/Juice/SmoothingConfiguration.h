#pragma once
#include "Engine/Tween/Ease.h"

namespace Engine { class JsonReader; }

// A plain timed ease (colour changes of the road, music fades).
struct SmoothingConfiguration {
    float Duration = 0;
    Engine::Ease Ease = Engine::kDefaultEase;

    static SmoothingConfiguration FromJson(const Engine::JsonReader& json);
};
