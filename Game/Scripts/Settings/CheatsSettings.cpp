#include "Game/Scripts/Settings/CheatsSettings.h"

#include "Game/Scripts/Juice/TuningReaders.h"

CheatsSettings CheatsSettings::FromJson(const Engine::JsonReader& j) {
    CheatsSettings s;
    s._handAppearDuration = j["_handAppearDuration"].Float();
    s._handAppearEase = TuningReaders::Ease(j["_handAppearEase"]);
    s._handHideDuration = j["_handHideDuration"].Float();
    s._handHideEase = TuningReaders::Ease(j["_handHideEase"]);
    return s;
}
