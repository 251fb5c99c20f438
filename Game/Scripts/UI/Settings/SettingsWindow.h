#pragma once
// The settings window: switches for sound, haptics and the colour-blind
// symbols. The switches are drawn from the saved values on every Show and
// after every click. While the window is open the mix moves to the menu
// snapshot; closing it asks for the normal mix back.
#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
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
    // The line under the vibration switch: what the switch does, or that
    // nothing here can vibrate (a desktop without a rumbling game
    // controller). The switch is saved either way.
    Engine::Ref<Engine::UI::Text> _hapticDetail;
    static constexpr const char* kHapticDetail = "A tick on every tap";
    static constexpr const char* kNoHapticDevice = "Needs a gamepad that can rumble";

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
    // A controller plugged in or pulled out while the window is open.
    void Update() override;

private:
    void DrawHapticDetail();
    void Listen(SettingsWindowToggle* toggle, void (SettingsWindow::*handler)());
    int backHandler_ = 0;  // Escape closes the window while it is open
    void StopListening(SettingsWindowToggle* toggle);
};
