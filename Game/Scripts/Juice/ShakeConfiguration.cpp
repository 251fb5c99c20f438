#include "Game/Scripts/Juice/ShakeConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

ShakeConfiguration ShakeConfiguration::FromJson(const JsonReader& j) {
    ShakeConfiguration c;
    c.Duration = j["Duration"].Float();
    c.Strength = TuningReaders::Vector3(j["Strength"]);
    c.Vibrato = j["Vibrato"].Int();
    c.Randomness = j["Randomness"].Float();
    return c;
}
