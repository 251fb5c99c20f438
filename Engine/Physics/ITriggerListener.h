#pragma once
// Implemented by a component that wants to hear about bodies entering and
// leaving a trigger BoxCollider on its own object. The calls come in the
// frame's trigger phase (after LateUpdate), except when the body is destroyed:
// then its exit comes as it is taken apart at the end of the frame, before any
// of its components is gone, so the call can still look at them. Nothing is
// reported while a whole scene is unloaded or torn down.
namespace Engine {

class BoxCollider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(BoxCollider& other) {}
    virtual void OnTriggerExit(BoxCollider& other) {}
};

}  // namespace Engine
