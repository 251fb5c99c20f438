#pragma once
// A button: raises onClick when a press that began on it is released over it.
#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace Engine::UI
