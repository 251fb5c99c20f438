#pragma once
// An on-screen stick: while a finger holds it, the direction from the
// stick's centre to the finger, at most one unit long (a full push reaches
// the stick's edge); at rest (0, 0).
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

class OnScreenStick : public Engine::Component,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IDragHandler,
                      public Engine::UI::IPointerUpHandler {
public:
    Engine::Vector2 Direction() const { return direction_; }

    void OnPointerDown(const Engine::UI::PointerEventData& e) override { Follow(e); }
    void OnDrag(const Engine::UI::PointerEventData& e) override { Follow(e); }
    void OnPointerUp(const Engine::UI::PointerEventData&) override { direction_ = {}; }

private:
    void Follow(const Engine::UI::PointerEventData& e);
    Engine::Vector2 direction_{};
};
