/*
 * Turns pointer positions and assigned values into one constrained number and moves the fill and
 * handle anchors to match. Pointer input ends in SetValue too, so it shares the clamping, rounding
 * and change event with code that sets the value.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

float Slider::Constrain(float v) const {
    // Sorting the bounds lets minValue exceed maxValue, which reverses the slider: from 10 to 0, a
    // value of 8 normalizes to 0.2.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after constraining, so pushing further past an end already reached raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    Refresh();
}

void Slider::Refresh() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::SetFromPointer(Vector2 windowPoint) {
    if (!IsInteractable()) return;
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    Rect r = own->rect();
    if (r.width <= 0) return;
    Vector2 local = own->WindowToLocal(windowPoint);
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace Engine::UI
