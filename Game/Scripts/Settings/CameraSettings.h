/*
 * Holds two follow speeds behind read-only getters; FromJson replaces the 0.2 default of just
 * those fields that the JSON gives.
 */
#pragma once
namespace Engine { class JsonReader; }

// Follow speeds of the camera rig.
class CameraSettings {
public:
    float FromApInitToApSpeed() const { return _fromApInitToApSpeed; }
    float CameraSwitchSpeed() const { return _cameraSwitchSpeed; }

    static CameraSettings FromJson(const Engine::JsonReader& json);

private:
    float _fromApInitToApSpeed = 0.2f;
    float _cameraSwitchSpeed = 0.2f;
};
