#pragma once
// A single on/off button for haptics: its "on" picture shows exactly while
// haptics are on, and turning them on gives a medium tick so the player
// feels the change (also once when the button first appears with haptics on).
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/UIElement.h"

class UIButtonHaptic : public UIElement {
public:
    Engine::Ref<Engine::GameObject> _hapticOnImage;

    // Bound to the button's click.
    void OnClickBtn();

protected:
    void Start() override { Refresh(); }

private:
    void Refresh();
};
