#pragma once
// A value between minValue and maxValue shown left to right: the fill
// rectangle's right anchor and the handle's anchors follow the value. Pressing
// or dragging on the slider sets the value under the pointer.
#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    float Constrain(float v) const;
    void Refresh();
    void SetFromPointer(Vector2 windowPoint);
    float value_ = 0;
};

}  // namespace Engine::UI
