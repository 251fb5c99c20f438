#pragma once
// A slider that chases a target: while it is more than half a unit below
// the target it closes 15 % of the gap each frame, otherwise it jumps there
// (so it eases upward and drops at once).
#include "Engine/Scene/Object.h"
#include "Engine/UI/Slider.h"
#include "Game/Scripts/Core/UIElement.h"

class UIProgress : public UIElement {
public:
    static inline Engine::Ref<UIProgress> Instance;

    Engine::Ref<Engine::UI::Slider> _slider;
    float _needVal = 0;

    void Show() override;
    void UpdateProg(float val) { _needVal = val; }

protected:
    void Awake() override { Instance = this; }
    void LateUpdate() override;
};
