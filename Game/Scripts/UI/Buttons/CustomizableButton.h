#pragma once
// Turns the pointer's press, release and leave on this object into three
// plain events. While the component is disabled, or nobody listens, the
// pointer is ignored.
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

class CustomizableButton : public Engine::Component,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerUpHandler,
                           public Engine::UI::IPointerExitHandler {
public:
    Engine::Event<> PointerDownEvent;
    Engine::Event<> PointerUpEvent;
    Engine::Event<> PointerExitEvent;

    void OnPointerDown(const Engine::UI::PointerEventData& e) override;
    void OnPointerUp(const Engine::UI::PointerEventData& e) override;
    void OnPointerExit(const Engine::UI::PointerEventData& e) override;

private:
    void Relay(Engine::Event<>& event);
};
