/*
 * Reads a timed fade from JSON, accepting just the two end opacities.
 */
#include "Game/Scripts/Juice/FadeConfiguration.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

FadeConfiguration FadeConfiguration::FromJson(const JsonReader& j) {
    FadeConfiguration c;
    j.ExpectFields({"Duration", "TargetAlpha", "Curve"});
    c.Duration = TuningReaders::Seconds(j["Duration"]);
    // Kept as a reader so that a target such as 2 can be reported on this field.
    JsonReader alpha = j["TargetAlpha"];
    c.TargetAlpha = alpha.Int();
    if (c.TargetAlpha != 0 && c.TargetAlpha != 1) alpha.Fail("0 (transparent) or 1 (opaque)");
    c.Curve = TuningReaders::Curve(j["Curve"]);
    return c;
}
