/*
 * Draws an on or off state onto whichever parts are present, skipping missing ones.
 */
#include "Game/Scripts/UI/Settings/SettingsWindowToggle.h"

#include "Engine/Scene/GameObject.h"

void SettingsWindowToggle::UpdateToggle(bool value) {
    if (Engine::UI::Image* back = _back.Get()) back->color = value ? _enabledColor : _disabledColor;
    if (Engine::UI::Image* on = _enabledIcon.Get()) on->gameObject().SetActive(value);
    if (Engine::UI::Image* off = _disabledIcon.Get()) off->gameObject().SetActive(!value);
}

// The pointer leads into the button itself, so it is good only while that button exists.
Engine::Event<>* SettingsWindowToggle::OnClick() {
    Engine::UI::Button* button = _button.Get();
    return button ? &button->onClick : nullptr;
}
