#pragma once
// Gives the direction of the on-screen stick, for content that steers.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/UI/OnScreenStick.h"

class UIControls : public UIElement {
public:
    static inline Engine::Ref<UIControls> Instance;

    Engine::Ref<OnScreenStick> _joystick;

    // (stick x, stick y, 0); zero without a stick.
    Engine::Vector3 GetDir() const {
        const OnScreenStick* s = _joystick.Get();
        const Engine::Vector2 d = s ? s->Direction() : Engine::Vector2{};
        return {d.x, d.y, 0};
    }

protected:
    void Awake() override { Instance = this; }
};
