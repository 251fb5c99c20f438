/*
 * Reads a position shake from JSON; unlike in the bounce, Vibrato has no fallback here, but it
 * shares the same kMaxVibrato ceiling.
 */
#include "Game/Scripts/Juice/ShakeConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

ShakeConfiguration ShakeConfiguration::FromJson(const JsonReader& j) {
    ShakeConfiguration c;
    j.ExpectFields({"Duration", "Strength", "Vibrato", "Randomness"});
    c.Duration = TuningReaders::Seconds(j["Duration"]);
    c.Strength = TuningReaders::Vector3(j["Strength"]);
    c.Vibrato = j["Vibrato"].IntIn(0, TuningReaders::kMaxVibrato);
    c.Randomness = j["Randomness"].FloatIn(0.0f, 180.0f);
    return c;
}
