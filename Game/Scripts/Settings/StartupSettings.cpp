/*
 * Reads the start-up section of the settings from its JSON node, taking the duration through the
 * reader shared with other tuning.
 */
#include "Game/Scripts/Settings/StartupSettings.h"

#include "Game/Scripts/Juice/TuningReaders.h"

StartupSettings StartupSettings::FromJson(const Engine::JsonReader& j) {
    StartupSettings s;
    j.ExpectFields({"_loadingScreenDuration", "developerMode"});
    s._loadingScreenDuration = TuningReaders::Seconds(j["_loadingScreenDuration"]);
    s._developerMode = j.Bool("developerMode", false);
    return s;
}
