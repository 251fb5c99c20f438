#include "Game/Scripts/Settings/StartupSettings.h"

#include "Engine/Platform/JsonReader.h"

StartupSettings StartupSettings::FromJson(const Engine::JsonReader& j) {
    StartupSettings s;
    s._loadingScreenDuration = j["_loadingScreenDuration"].Float();
    return s;
}
