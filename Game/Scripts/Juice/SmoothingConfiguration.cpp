/*
 * Reads a duration and an ease from JSON, both by plain lookup with no optional fallback.
 */
#include "Game/Scripts/Juice/SmoothingConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

SmoothingConfiguration SmoothingConfiguration::FromJson(const JsonReader& j) {
    SmoothingConfiguration c;
    j.ExpectFields({"Duration", "Ease"});
    c.Duration = TuningReaders::Seconds(j["Duration"]);
    c.Ease = TuningReaders::Ease(j["Ease"]);
    return c;
}
