/*
 * Builds a scale punch from a JSON object; Vibrato and Elasticity may be left out and then keep
 * the struct's defaults, 10 and 1.
 */
#include "Game/Scripts/Juice/BounceConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

BounceConfiguration BounceConfiguration::FromJson(const JsonReader& j) {
    BounceConfiguration c;
    // The optional names are listed here too.
    j.ExpectFields({"Duration", "Punch", "Vibrato", "Elasticity"});
    c.Duration = TuningReaders::Seconds(j["Duration"]);
    c.Punch = TuningReaders::Vector3(j["Punch"]);
    if (auto v = j.Optional("Vibrato")) c.Vibrato = v->IntIn(0, TuningReaders::kMaxVibrato);
    if (auto e = j.Optional("Elasticity")) c.Elasticity = e->FloatIn(0.0f, 1.0f);
    return c;
}
