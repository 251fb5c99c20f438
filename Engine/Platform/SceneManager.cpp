#include "Engine/Platform/SceneManager.h"

#include <map>

#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

std::string SceneManager::pending_;
std::string SceneManager::active_;

void SceneManager::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) return false;
    pending_ = std::string(name);
    return true;
}

bool SceneManager::ApplyPendingLoad(Scene& scene) {
    if (pending_.empty()) return false;
    std::string name = std::move(pending_);
    pending_.clear();
    auto it = Builders().find(name);
    if (it == Builders().end()) return false;
    // Copied: a builder may register scenes itself.
    Builder build = it->second;
    scene.UnloadNonPersistent();
    active_ = name;
    if (build) build(scene);
    return true;
}

void SceneManager::Reset() {
    Builders().clear();
    pending_.clear();
    active_.clear();
}

}  // namespace Engine
