#pragma once
// One switch of the settings window. It keeps no state: whoever owns it
// redraws it from the saved value, so a value changed anywhere else shows
// correctly the next time it is drawn.
#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

class SettingsWindowToggle : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Color _enabledColor = Engine::Color::white();
    Engine::Color _disabledColor = Engine::Color::white();
    // Either may be left empty; the switch then shows its state by the tint alone.
    Engine::Ref<Engine::UI::Image> _enabledIcon;
    Engine::Ref<Engine::UI::Image> _disabledIcon;

    // The tint of the back, and exactly one of the icons (its object with
    // whatever sits on it), for on or off.
    void UpdateToggle(bool value);
    // The click event of the switch's button; null without a button.
    Engine::Event<>* OnClick();
};
