#pragma once
// Named scenes and the scene change. A scene is a builder that fills the one
// live Scene with its objects; loading another scene destroys every object
// that was not kept with DontDestroyOnLoad and then runs the new builder.
// A load asked for during a frame happens in that frame's scene-change phase,
// after end-of-frame destruction, so no phase ever sees half a scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Platform/AsyncOperation.h"

namespace Engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    // A second registration under the same name replaces the first.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);

    // Asks for the scene to be loaded at the next scene-change phase; the
    // last request of a frame wins. False, and nothing asked, for a name that
    // was never registered.
    static bool LoadScene(std::string_view name);
    static bool LoadPending() { return !pending_.empty(); }
    // Loads over several frames: the operation's progress moves on at each
    // scene-change phase and the scene is swapped in once preparing is over.
    // Null for a name that was never registered. A later LoadScene or
    // LoadSceneAsync replaces a load still being prepared.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Frames an asynchronous load spends preparing before the swap.
    static constexpr int kAsyncPrepareFrames = 6;
    // The scene most recently built; empty before the first load.
    static const std::string& ActiveSceneName() { return active_; }

    // Frame loop only: carries out a pending load on `scene`. True if a scene
    // was built.
    static bool ApplyPendingLoad(Scene& scene);

    // Forgets every scene and request (a new run, a new test).
    static void Reset();

private:
    static inline std::shared_ptr<AsyncOperation> async_;
    static inline std::string asyncName_;
    static std::string pending_;
    static std::string active_;
};

}  // namespace Engine
