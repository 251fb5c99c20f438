/*
 * Clearing drops the listeners but leaves the relay itself in place.
 */
#include "Engine/UI/PressRelay.h"

namespace Engine::UI {

void PressRelay::Clear() {
    onPointerDown.Clear();
    onPointerUp.Clear();
    onPointerExit.Clear();
}

}  // namespace Engine::UI
