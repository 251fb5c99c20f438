/*
 * Show empties the slider, and LateUpdate then moves it toward _needVal every frame.
 */
#include "Game/Scripts/UI/UIProgress.h"

#include "Engine/Scene/GameObject.h"

void UIProgress::Show() {
    UIElement::Show();
    if (Engine::UI::Slider* s = _slider.Get()) {
        s->gameObject().SetActive(true);
        s->SetValue(0);
    }
}

void UIProgress::LateUpdate() {
    Engine::UI::Slider* s = _slider.Get();
    if (!s) return;
    const float gap = _needVal - s->value();
    // From 0 toward 100 it reads 15, then 27.75.
    s->SetValue(gap > 0.5f ? s->value() + gap * 0.15f : _needVal);
}
