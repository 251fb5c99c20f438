#include "Game/Scripts/Juice/FadeWithScaleConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

FadeWithScaleConfiguration FadeWithScaleConfiguration::FromJson(const JsonReader& j) {
    FadeWithScaleConfiguration c;
    c.Delay = j["Delay"].Float();
    c.Duration = j["Duration"].Float();
    c.FromAlpha = j["FromAlpha"].Float();
    c.ToAlpha = j["ToAlpha"].Float();
    c.FromScale = TuningReaders::Vector3(j["FromScale"]);
    c.ToScale = TuningReaders::Vector3(j["ToScale"]);
    c.Ease = TuningReaders::Ease(j["Ease"]);
    return c;
}
