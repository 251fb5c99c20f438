/*
 * Reads a combined fade and scale from JSON: one Delay, Duration and Ease serve both, while alpha
 * and scale each have their own start and end. No field here has an optional fallback.
 */
#include "Game/Scripts/Juice/FadeWithScaleConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

FadeWithScaleConfiguration FadeWithScaleConfiguration::FromJson(const JsonReader& j) {
    FadeWithScaleConfiguration c;
    j.ExpectFields({"Delay", "Duration", "FromAlpha", "ToAlpha", "FromScale", "ToScale", "Ease"});
    c.Delay = TuningReaders::Seconds(j["Delay"]);
    c.Duration = TuningReaders::Seconds(j["Duration"]);
    c.FromAlpha = TuningReaders::Alpha(j["FromAlpha"]);
    c.ToAlpha = TuningReaders::Alpha(j["ToAlpha"]);
    c.FromScale = TuningReaders::Vector3(j["FromScale"]);
    c.ToScale = TuningReaders::Vector3(j["ToScale"]);
    c.Ease = TuningReaders::Ease(j["Ease"]);
    return c;
}
