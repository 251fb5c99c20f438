#pragma once
// A behaviour attached to a GameObject. The scene calls, in this order:
//   Awake      once, when the object is first active in the hierarchy
//              (at once for a live object, after the whole tree is built
//              for an instantiated prefab);
//   OnEnable   each time it becomes active and enabled (right after Awake
//              the first time);
//   Start      once, before its first Update, at the start of the first
//              update phase in which it is active and enabled;
//   Update     every frame while active and enabled;
//   LateUpdate every frame after every Update, routine and tween;
//   OnDisable  each time it stops being active and enabled, and before
//              OnDestroy;
//   OnDestroy  once, at the end of the frame in which Destroy was asked,
//              only for components that had their Awake.
// A component created during a frame gets its Start (and then Update) in the
// next frame's update phase. Only components that override Update or
// LateUpdate are put on the scene's per-frame lists. Override the hooks in a
// protected or public section (the scene checks them at compile time) and do
// not mark a component class final.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine up to its first wait and returns its handle. A routine
    // started on an object that is not active in the hierarchy does not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) const;
    void StopAllRoutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    enum Hook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    uint8_t hooks_ = 0;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
};

}  // namespace Engine

#include "Engine/Scene/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
}  // namespace Engine
