/*
 * Prepares the application on waking and chains the first scene load to the service: its ready
 * report starts a routine, which waits and then asks the transition controller for the scene.
 */
#include "Game/Scripts/Core/AppManager.h"

#include "Engine/Platform/Application.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Core/SceneTransitionController.h"

void AppManager::Awake() {
    Instance = this;
    Engine::Application::SetTargetFrameRate(_targetFramerate);
    Engine::Application::SetOrientation(Engine::ScreenOrientation::Portrait);
    gameObject().scene().DontDestroyOnLoad(&gameObject());
    // Listening first: the service may report ready from inside Initialize.
    Engine::Ref<AppManager> self = this;
    // Holds a reference instead of this, so a report that comes after the object is gone does
    // nothing.
    Engine::PublisherSdk::Current().AddReadyListener([self] {
        if (AppManager* a = self.Get()) a->OnVomaraReady();
    });
    Engine::PublisherSdk::Current().Initialize();
}

void AppManager::OnVomaraReady() { StartRoutine(DealyLoadGameScene(_loadingScreenTime)); }

Engine::Routine AppManager::DealyLoadGameScene(float time) {
    co_await Engine::WaitForSeconds{time};
    // Looked up after the wait, so a controller destroyed meanwhile is simply skipped.
    if (SceneTransitionController* loading = _sceneTransitionController.Get()) loading->LoadScene(_gameEntrySceneName);
}
