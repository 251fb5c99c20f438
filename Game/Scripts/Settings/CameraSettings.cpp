#include "Game/Scripts/Settings/CameraSettings.h"

#include "Engine/Platform/JsonReader.h"

CameraSettings CameraSettings::FromJson(const Engine::JsonReader& j) {
    CameraSettings s;
    j.ExpectFields({"_fromApInitToApSpeed", "_cameraSwitchSpeed"});
    // Follow speeds: 0 would leave the camera where it is for ever.
    constexpr float kMinSpeed = 0.001f, kMaxSpeed = 1000.0f;
    if (auto v = j.Optional("_fromApInitToApSpeed")) s._fromApInitToApSpeed = v->FloatIn(kMinSpeed, kMaxSpeed);
    if (auto v = j.Optional("_cameraSwitchSpeed")) s._cameraSwitchSpeed = v->FloatIn(kMinSpeed, kMaxSpeed);
    return s;
}
