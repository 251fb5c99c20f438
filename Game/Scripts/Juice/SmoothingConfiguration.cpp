#include "Game/Scripts/Juice/SmoothingConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

SmoothingConfiguration SmoothingConfiguration::FromJson(const JsonReader& j) {
    SmoothingConfiguration c;
    c.Duration = j["Duration"].Float();
    c.Ease = TuningReaders::Ease(j["Ease"]);
    return c;
}
