#pragma once
// Per-object lists of listeners for the pointer: code that wants a press, a
// release or the pointer leaving without writing a component of its own adds
// listeners here. Clear() empties every list (a fresh relay).
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine::UI {

class PressRelay : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
public:
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerExit;

    void Clear();

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Raise(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Raise(e); }
    void OnPointerExit(const PointerEventData& e) override { onPointerExit.Raise(e); }
};

}  // namespace Engine::UI
