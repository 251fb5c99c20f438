/*
 * Turns each pointer position into a direction that stands until the next event.
 */
#include "Game/Scripts/UI/OnScreenStick.h"

#include <algorithm>

#include "Engine/UI/RectTransform.h"

void OnScreenStick::Follow(const Engine::UI::PointerEventData& e) {
    const auto* rect = GetComponent<Engine::UI::RectTransform>();
    if (!rect) return;
    const Engine::UI::Rect r = rect->windowRect();
    // Half the shorter side, at least 1 so an empty rectangle cannot divide by zero. A 200x300
    // stick gives 100; 150 to the right is (1.5, 0), cut to (1, 0).
    const float reach = std::max(1.0f, 0.5f * std::min(r.width, r.height));
    // Window pixels run down; the stick's y runs up.
    Engine::Vector2 d{(e.position.x - r.center().x) / reach, (r.center().y - e.position.y) / reach};
    const float length = d.Magnitude();
    direction_ = length > 1 ? d * (1 / length) : d;
}
