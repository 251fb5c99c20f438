#pragma once
// The scene: the root objects, the per-frame lists, the routine scheduler and
// the end-of-frame destruction queue. The frame loop calls its phases in a
// fixed order; nothing here walks the object tree while it can change: lists
// are walked by index over what they held when the walk began, and objects
// destroyed during a frame leave only in FlushDestroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Routine.h"

namespace Engine {

// Something that builds a node tree under a fresh root; instantiating it runs
// `build`, then wakes the tree (Awake and OnEnable) once it is complete, so
// fields set during the build are in place before Awake.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that GameObject::Create, Instantiate and Destroy act on: the
    // most recently constructed one that still exists.
    static Scene& Active();
    static Scene* ActiveOrNull() { return active_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Deferred to the end of the frame; the children go with their parent.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First object with this name, searching depth first; active ones only.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Roots marked persistent survive UnloadNonPersistent (a scene change).
    void DontDestroyOnLoad(GameObject* root);
    bool IsPersistent(const GameObject* root) const;
    // Destroys every non-persistent root now, with the usual callbacks.
    void UnloadNonPersistent();
    // True while the scene is being torn down or unloaded: objects then go
    // all at once, and what one of them reports about another is moot.
    bool unloading() const { return tearingDown_ || unloading_; }

    // Frame phases, in the order the frame loop calls them.
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void FlushDestroyed();

    // Used by Component and GameObject.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutinesOf(const Component* owner);
    size_t RoutineCount() const;
    size_t UpdaterCount() const;
    bool building() const { return buildDepth_ > 0; }

private:
    friend class GameObject;
    friend class Component;

    void OnComponentAttached(Component* c);
    void SetHierarchyActive(GameObject* root, bool active);
    void WakeTree(GameObject* root);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void AddToLists(Component* c);
    void RemoveFromLists(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
    static void Compact(std::vector<Component*>& list, int Component::*slot);

    static inline Scene* active_ = nullptr;
    Scene* previous_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<const GameObject*> persistent_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    bool updatersDirty_ = false;
    bool lateUpdatersDirty_ = false;
    bool tearingDown_ = false;
    bool unloading_ = false;
    int buildDepth_ = 0;
};

// Shorthands on the active scene.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& r : roots_)
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& r : roots_) {
        auto v = r->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

}  // namespace Engine
