#pragma once
// Where input comes from: the window system or a script. A backend queues what
// happened since the last frame; Input takes the queue at the start of every
// frame. A backend that is destroyed while Input still uses it detaches itself.
#include <vector>

#include "Engine/Input/InputEvent.h"

namespace Engine {

class IInputBackend {
public:
    virtual ~IInputBackend();
    // Appends every event queued since the last call to `out`, oldest first,
    // and forgets them.
    virtual void TakeEvents(std::vector<InputEvent>& out) = 0;

protected:
    IInputBackend() = default;
    IInputBackend(const IInputBackend&) = default;
    IInputBackend& operator=(const IInputBackend&) = default;
};

}  // namespace Engine
