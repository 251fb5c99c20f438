/*
 * Loads animation state machines and keeps them in a cache that lives as long as the program. The
 * key is the resolved file path, so two resource paths that lead to the same file share one
 * controller.
 */
#include "Game/Scenes/ScreenAnimations.h"

#include <map>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Platform/Resources.h"

namespace Commute {

std::shared_ptr<const Engine::AnimatorController> ScreenAnimations::Load(const std::string& resourcePath) {
    static std::map<std::string, std::shared_ptr<const Engine::AnimatorController>> loaded;
    const std::string file = Engine::Resources::Path(resourcePath, ".json").string();
    // A reference into the map, filled only on success: after a failed load the slot stays null
    // and the next call tries again.
    auto& slot = loaded[file];
    if (!slot) {
        try {
            slot = std::make_shared<Engine::AnimatorController>(
                Engine::AnimatorController::FromJson(Engine::Resources::LoadJson(resourcePath)));
        } catch (const Engine::ResourceError&) {
            // Passed on untouched; the handler below would put the file name in front of it again.
            throw;
        } catch (const std::exception& e) {
            throw Engine::ResourceError(file + ": " + e.what());
        }
    }
    return slot;
}

}  // namespace Commute
