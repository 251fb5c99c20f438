#pragma once
// Implemented by a component that wants to hear about bodies entering and
// leaving a trigger BoxCollider on its own object. The calls come in the
// frame's trigger phase (after LateUpdate), except when the body is destroyed:
// then its exit comes while it is being destroyed, at the end of the frame,
// and the body can still be inspected during the call.
namespace Engine {

class BoxCollider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(BoxCollider& other) {}
    virtual void OnTriggerExit(BoxCollider& other) {}
};

}  // namespace Engine
