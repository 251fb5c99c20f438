#pragma once
#include "Engine/Tween/AnimationCurve.h"

namespace Engine { class JsonReader; }

// A fade of an element's opacity to fully transparent (0) or opaque (1).
struct FadeConfiguration {
    float Duration = 0;
    int TargetAlpha = 0;
    Engine::AnimationCurve Curve;

    float TargetAlphaValue() const { return static_cast<float>(TargetAlpha); }
    static FadeConfiguration FromJson(const Engine::JsonReader& json);
};
