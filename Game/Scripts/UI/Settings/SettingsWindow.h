#pragma once
// The settings window: switches for sound, haptics and the colour-blind
// symbols. The switches are drawn from the saved values on every Show and
// after every click. While the window is open the mix moves to the menu
// snapshot; closing it asks for the normal mix back.
#include "Engine/Scene/Object.h"
#include "Game/Scripts/UI/Settings/SettingsWindowToggle.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class SettingsWindow : public TweenAnimatedUIElement {
public:
    Engine::Ref<SettingsWindowToggle> _hapticToggle;
    Engine::Ref<SettingsWindowToggle> _soundToggle;
    // Our game's own third switch: players who cannot tell some of the
    // colours apart turn on a symbol per colour on every vehicle side and
    // passenger. It applies at once, on the board and in the queues.
    Engine::Ref<SettingsWindowToggle> _colorBlindToggle;

    void Show() override;
    void Hide() override;

    void SwitchHaptic();
    void SwitchSound();
    void SwitchColorBlind();

    // The saved colour-blind switch handed to the symbol badges; the game
    // calls it at start-up.
    static void ApplyColorBlindMode();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(SettingsWindowToggle* toggle, void (SettingsWindow::*handler)());
    void StopListening(SettingsWindowToggle* toggle);
};
