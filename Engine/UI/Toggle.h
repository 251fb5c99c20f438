#pragma once
// An on/off switch: a click flips it. `graphic` (a check mark) is enabled
// exactly while it is on.
#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& e) override;

private:
    void Refresh();
    bool isOn_ = true;
};

}  // namespace Engine::UI
