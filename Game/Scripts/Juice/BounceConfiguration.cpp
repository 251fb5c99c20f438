#include "Game/Scripts/Juice/BounceConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

BounceConfiguration BounceConfiguration::FromJson(const JsonReader& j) {
    BounceConfiguration c;
    c.Duration = j["Duration"].Float();
    c.Punch = TuningReaders::Vector3(j["Punch"]);
    c.Vibrato = j.Int("Vibrato", 10);
    c.Elasticity = j.Float("Elasticity", 1.0f);
    return c;
}
