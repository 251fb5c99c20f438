#include "Game/Scripts/Juice/CoinsConfiguration.h"

#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

CoinsConfiguration CoinsConfiguration::FromJson(const JsonReader& j) {
    CoinsConfiguration c;
    c.XPositionRange = TuningReaders::IntRangeOf(j["XPositionRange"]);
    c.YPositionRange = TuningReaders::IntRangeOf(j["YPositionRange"]);
    c.MoveToInitDelay = j["MoveToInitDelay"].Float();
    c.MoveToInitCurve = TuningReaders::Curve(j["MoveToInitCurve"]);
    c.MoveToInitDuration = TuningReaders::FloatRangeOf(j["MoveToInitDuration"]);
    c.MoveToEndDelay = j["MoveToEndDelay"].Float();
    c.MoveToEndCurve = TuningReaders::Curve(j["MoveToEndCurve"]);
    c.MoveToEndDuration = TuningReaders::FloatRangeOf(j["MoveToEndDuration"]);
    c.DelayBeforeContinueButton = j["DelayBeforeContinueButton"].Float();
    c.BounceOnReachEnd = BounceConfiguration::FromJson(j["BounceOnReachEnd"]);
    return c;
}
