#include "Game/Scripts/Settings/CameraSettings.h"

#include "Engine/Platform/JsonReader.h"

CameraSettings CameraSettings::FromJson(const Engine::JsonReader& j) {
    CameraSettings s;
    j.ExpectObject();
    s._fromApInitToApSpeed = j.Float("_fromApInitToApSpeed", 0.2f);
    s._cameraSwitchSpeed = j.Float("_cameraSwitchSpeed", 0.2f);
    return s;
}
