#include "Game/Scripts/Juice/FadeConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

FadeConfiguration FadeConfiguration::FromJson(const JsonReader& j) {
    FadeConfiguration c;
    c.Duration = j["Duration"].Float();
    JsonReader alpha = j["TargetAlpha"];
    c.TargetAlpha = alpha.Int();
    if (c.TargetAlpha != 0 && c.TargetAlpha != 1) alpha.Fail("0 (transparent) or 1 (opaque)");
    c.Curve = TuningReaders::Curve(j["Curve"]);
    return c;
}
