/*
 * Sends clicks through the same setter that code uses; it returns early on an unchanged state, so
 * listeners hear only real changes.
 */
#include "Engine/UI/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    Refresh();
}

void Toggle::Refresh() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace Engine::UI
