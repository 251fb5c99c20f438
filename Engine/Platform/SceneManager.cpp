/*
 * Scene builders are kept by name, and a requested change is carried out later, when
 * ApplyPendingLoad runs. A direct request sets pending_; an asynchronous one sets async_ and
 * asyncName_, and becomes a pending name once its preparing frames are used up. Each kind of
 * request clears the other, so at most one is outstanding.
 */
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
    async_.reset();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Has(name)) return nullptr;
    pending_.clear();
    async_ = std::make_shared<AsyncOperation>();
    asyncName_ = std::string(name);
    return async_;
}

bool SceneManager::ApplyPendingLoad(Scene& scene) {
    if (async_ && pending_.empty()) {
        AsyncOperation& op = *async_;
        // With a count starting at 0 and 6 preparing frames, calls one to five report 0.15, 0.30,
        // 0.45, 0.60 and 0.75. The sixth falls through and swaps the scene in that same call.
        if (++op.framesPrepared_ < kAsyncPrepareFrames) {
            op.progress_ = 0.9f * static_cast<float>(op.framesPrepared_) / kAsyncPrepareFrames;
            return false;
        }
        op.progress_ = 0.9f;
        pending_ = asyncName_;
    }
    if (pending_.empty()) return false;
    // The operation finishes with the swap; whoever waits on it sees it done
    // from the next frame's updates on.
    std::shared_ptr<AsyncOperation> finishing = std::move(async_);
    async_.reset();
    // The request is taken out before the builder runs, so a load the builder asks for stays
    // pending for the next call.
    std::string name = std::move(pending_);
    pending_.clear();
    auto it = Builders().find(name);
    if (it == Builders().end()) return false;
    // Copied: a builder may register scenes itself.
    Builder build = it->second;
    scene.UnloadNonPersistent();
    active_ = name;
    // An empty std::function would throw when called; a scene registered with one is simply left
    // without new objects.
    if (build) build(scene);
    if (finishing) {
        finishing->progress_ = 1.0f;
        finishing->done_ = true;
    }
    return true;
}

void SceneManager::Reset() {
    async_.reset();
    asyncName_.clear();
    Builders().clear();
    pending_.clear();
    active_.clear();
}

}  // namespace Engine
