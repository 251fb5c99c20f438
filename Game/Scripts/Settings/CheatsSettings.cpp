/*
 * Reads the cursor's appear and hide timings, each a duration with its ease. All four fields are
 * fetched by plain indexing and not through Optional, so no default from the header is meant as a
 * fallback.
 */
#include "Game/Scripts/Settings/CheatsSettings.h"

#include "Game/Scripts/Juice/TuningReaders.h"

CheatsSettings CheatsSettings::FromJson(const Engine::JsonReader& j) {
    CheatsSettings s;
    j.ExpectFields({"_handAppearDuration", "_handAppearEase", "_handHideDuration", "_handHideEase"});
    s._handAppearDuration = TuningReaders::Seconds(j["_handAppearDuration"]);
    s._handAppearEase = TuningReaders::Ease(j["_handAppearEase"]);
    s._handHideDuration = TuningReaders::Seconds(j["_handHideDuration"]);
    s._handHideEase = TuningReaders::Ease(j["_handHideEase"]);
    return s;
}
