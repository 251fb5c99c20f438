#include "Game/Scenes/GameScenes.h"

#include "Engine/Platform/SceneManager.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scenes/ManagerObjects.h"

namespace Commute {

std::string GameScenes::RegisterAll() {
    // Both scenes start out empty; the start-up flow and the play scene fill
    // their builders as those parts of the game arrive.
    Engine::SceneManager::Register(kBootstrap, [](Engine::Scene&) {});
    Engine::SceneManager::Register(kGame, [](Engine::Scene& scene) { ManagerObjects::Build(scene); });
    return kBootstrap;
}

}  // namespace Commute
