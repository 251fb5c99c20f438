#pragma once
// Input from a script or a test: each call queues one event, and Input sees it
// at its next BeginFrame. Positions are in window pixels, origin at the
// top-left corner, y growing downward.
#include <vector>

#include "Engine/Input/IInputBackend.h"

namespace Engine {

class ScriptedInputBackend : public IInputBackend {
public:
    // The primary pointer (button 0) unless another button is named.
    void Press(Vector2 position, int button = 0);
    void Release(Vector2 position, int button = 0);
    void MoveTo(Vector2 position);
    // Press and release at one point; Input shows the press this frame and
    // the release the next.
    void Tap(Vector2 position);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void PadDown(PadButton button);
    void PadUp(PadButton button);

    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId, Vector2 position);
    void TouchCancel(int fingerId, Vector2 position);

    void TakeEvents(std::vector<InputEvent>& out) override;
    size_t queuedCount() const { return queue_.size(); }

private:
    std::vector<InputEvent> queue_;
};

}  // namespace Engine
