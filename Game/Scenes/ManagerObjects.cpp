/*
 * Creates the five manager objects of a scene: three as plain objects with one component each, the
 * audio and music ones by instantiating prefabs.
 */
#include "Game/Scenes/ManagerObjects.h"

#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/Sound/MusicPlayer.h"

namespace Commute {

void ManagerObjects::Build(Engine::Scene& scene) {
    // Load first: a broken asset must not leave half the managers behind.
    Engine::Prefab music = MusicPlayer::FromAsset(kMusicPlayerAsset);
    scene.CreateGameObject("PlayerPrefsManager")->AddComponent<PlayerPrefsManager>();
    scene.CreateGameObject("EzCheats")->AddComponent<EzCheats>();
    scene.CreateGameObject("HapticManager")->AddComponent<HapticManager>();
    // The component is added inside the prefab's build function, so its values are loaded as part
    // of the build, before the object wakes.
    Engine::Prefab audio{"AudioManager", [](Engine::GameObject& root) {
                             root.AddComponent<AudioManager>()->LoadAuthoredValues(kAudioManagerAsset);
                         }};
    scene.Instantiate(audio);
    scene.Instantiate(music);
}

}  // namespace Commute
