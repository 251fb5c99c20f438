#pragma once
// The first object of the program: fixes the frame rate and the portrait
// orientation, starts the publisher's service and, once it reports ready and
// a short wait has passed, loads the game scene behind the loading screen.
// It outlives every scene change.
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"

class SceneTransitionController;

class AppManager : public Engine::Component {
public:
    static inline Engine::Ref<AppManager> Instance;

    int _targetFramerate = 60;
    std::string _gameEntrySceneName = "Game";
    float _loadingScreenTime = 0.5f;
    Engine::Ref<SceneTransitionController> _sceneTransitionController;

    // The publisher's ready report.
    void OnVomaraReady();

protected:
    void Awake() override;

private:
    Engine::Routine DealyLoadGameScene(float time);
};
