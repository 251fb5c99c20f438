#pragma once
namespace Engine { class JsonReader; }

// Start-up timing: how long the loading bar takes to fill once the game
// scene has loaded; and whether every run is a developer's (the cheat menu
// and the developer keys, as `--dev` gives them), off in the shipped game.
class StartupSettings {
public:
    float LoadingScreenDuration() const { return _loadingScreenDuration; }
    bool DeveloperMode() const { return _developerMode; }

    static StartupSettings FromJson(const Engine::JsonReader& json);

private:
    float _loadingScreenDuration = 0;
    bool _developerMode = false;
};
