#pragma once
#include "Engine/Math/Math.h"
#include "Engine/Tween/Ease.h"

namespace Engine { class JsonReader; }

// A fade and a scale together, placed at Delay in the owner's sequence.
struct FadeWithScaleConfiguration {
    float Delay = 0;
    float Duration = 0;
    float FromAlpha = 0;
    float ToAlpha = 0;
    Engine::Vector3 FromScale;
    Engine::Vector3 ToScale;
    Engine::Ease Ease = Engine::kDefaultEase;

    static FadeWithScaleConfiguration FromJson(const Engine::JsonReader& json);
};
