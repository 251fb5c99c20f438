/*
 * Reads the coin flight from JSON in the order it plays: the scatter area, the flight out, the
 * flight to the end, then the bounce. Durations are ranges, while delays are single values.
 */
#include "Game/Scripts/Juice/CoinsConfiguration.h"

#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

CoinsConfiguration CoinsConfiguration::FromJson(const JsonReader& j) {
    CoinsConfiguration c;
    // Each name read below is also in this list, so a new field has to be added in both places.
    j.ExpectFields({"XPositionRange", "YPositionRange", "MoveToInitDelay", "MoveToInitCurve", "MoveToInitDuration",
                    "MoveToEndDelay", "MoveToEndCurve", "MoveToEndDuration", "DelayBeforeContinueButton",
                    "BounceOnReachEnd"});
    c.XPositionRange = TuningReaders::IntRangeOf(j["XPositionRange"]);
    c.YPositionRange = TuningReaders::IntRangeOf(j["YPositionRange"]);
    c.MoveToInitDelay = TuningReaders::Seconds(j["MoveToInitDelay"]);
    c.MoveToInitCurve = TuningReaders::Curve(j["MoveToInitCurve"]);
    c.MoveToInitDuration = TuningReaders::SecondsRangeOf(j["MoveToInitDuration"]);
    c.MoveToEndDelay = TuningReaders::Seconds(j["MoveToEndDelay"]);
    c.MoveToEndCurve = TuningReaders::Curve(j["MoveToEndCurve"]);
    c.MoveToEndDuration = TuningReaders::SecondsRangeOf(j["MoveToEndDuration"]);
    c.DelayBeforeContinueButton = TuningReaders::Seconds(j["DelayBeforeContinueButton"]);
    // A nested object with its own field list and its own optional fields.
    c.BounceOnReachEnd = BounceConfiguration::FromJson(j["BounceOnReachEnd"]);
    return c;
}
