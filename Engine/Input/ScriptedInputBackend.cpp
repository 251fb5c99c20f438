/*
 * Collects made-up input events in call order and hands them over in one batch. Each call appends
 * to queue_, and TakeEvents moves the whole queue to the caller, so events queued afterwards wait
 * for the next TakeEvents.
 */
#include "Engine/Input/ScriptedInputBackend.h"

namespace Engine {

using T = InputEvent::Type;

void ScriptedInputBackend::Press(Vector2 p, int button) { queue_.push_back(InputEvent::PointerDown(button, p)); }
void ScriptedInputBackend::Release(Vector2 p, int button) { queue_.push_back(InputEvent::PointerUp(button, p)); }
void ScriptedInputBackend::MoveTo(Vector2 p) { queue_.push_back(InputEvent::PointerMove(p)); }
void ScriptedInputBackend::Tap(Vector2 p) {
    // The press must be queued before the release, as the reader gets events in this order.
    Press(p);
    Release(p);
}

void ScriptedInputBackend::KeyDown(KeyCode k) { queue_.push_back(InputEvent::Key(true, k)); }
void ScriptedInputBackend::KeyUp(KeyCode k) { queue_.push_back(InputEvent::Key(false, k)); }
void ScriptedInputBackend::PadDown(PadButton b) { queue_.push_back(InputEvent::Pad(true, b)); }
void ScriptedInputBackend::PadUp(PadButton b) { queue_.push_back(InputEvent::Pad(false, b)); }

void ScriptedInputBackend::TouchBegin(int id, Vector2 p) { queue_.push_back(InputEvent::TouchEvent(T::TouchBegan, id, p)); }
void ScriptedInputBackend::TouchMove(int id, Vector2 p) { queue_.push_back(InputEvent::TouchEvent(T::TouchMoved, id, p)); }
void ScriptedInputBackend::TouchEnd(int id, Vector2 p) { queue_.push_back(InputEvent::TouchEvent(T::TouchEnded, id, p)); }
void ScriptedInputBackend::TouchCancel(int id, Vector2 p) {
    queue_.push_back(InputEvent::TouchEvent(T::TouchCanceled, id, p));
}

void ScriptedInputBackend::TakeEvents(std::vector<InputEvent>& out) {
    // Appends, so events already in out stay in front; clearing the queue afterwards keeps any
    // event from being delivered twice.
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace Engine
