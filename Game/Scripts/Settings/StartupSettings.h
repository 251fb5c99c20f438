#pragma once
namespace Engine { class JsonReader; }

// Start-up timing: how long the loading bar takes to fill once the game
// scene has loaded.
class StartupSettings {
public:
    float LoadingScreenDuration() const { return _loadingScreenDuration; }

    static StartupSettings FromJson(const Engine::JsonReader& json);

private:
    float _loadingScreenDuration = 0;
};
