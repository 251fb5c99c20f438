#include "Game/Scripts/UI/Settings/SettingsWindow.h"

#include "Engine/Platform/Vibrator.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/UI/BackAction.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"

namespace {
void Draw(const Engine::Ref<SettingsWindowToggle>& toggle, bool value) {
    if (SettingsWindowToggle* t = toggle.Get()) t->UpdateToggle(value);
}
void RequestMix(AudioMixerSnapshotType type) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->SetState(type);
}
}  // namespace

void SettingsWindow::Listen(SettingsWindowToggle* toggle, void (SettingsWindow::*handler)()) {
    if (!toggle) return;
    if (Engine::Event<>* click = toggle->OnClick()) click->Subscribe([this, handler] { (this->*handler)(); }, this);
}

void SettingsWindow::StopListening(SettingsWindowToggle* toggle) {
    if (!toggle) return;
    if (Engine::Event<>* click = toggle->OnClick()) click->UnsubscribeOwner(this);
}

void SettingsWindow::Awake() {
    Listen(_hapticToggle.Get(), &SettingsWindow::SwitchHaptic);
    Listen(_soundToggle.Get(), &SettingsWindow::SwitchSound);
    Listen(_colorBlindToggle.Get(), &SettingsWindow::SwitchColorBlind);
    backHandler_ = BackAction::Add(BackAction::kWindowLayer, [this] {
        if (!IsShown()) return false;
        Hide();
        return true;
    });
}

void SettingsWindow::OnDestroy() {
    StopListening(_hapticToggle.Get());
    StopListening(_soundToggle.Get());
    StopListening(_colorBlindToggle.Get());
    BackAction::Remove(backHandler_);
}

void SettingsWindow::Update() {
    if (IsShown()) DrawHapticDetail();
}

void SettingsWindow::DrawHapticDetail() {
    Engine::UI::Text* detail = _hapticDetail.Get();
    if (!detail) return;
    Engine::VibratorBridge* vibrator = Engine::Vibrator::Service();
    detail->text = vibrator && vibrator->HasDevice() ? kHapticDetail : kNoHapticDevice;
}

void SettingsWindow::Show() {
    TweenAnimatedUIElement::Show();
    // Redrawn even when already open: a value may have changed elsewhere.
    Draw(_hapticToggle, PlayerPrefsManager::HapticEnabled());
    Draw(_soundToggle, PlayerPrefsManager::SoundEnabled());
    Draw(_colorBlindToggle, PlayerPrefsManager::ColorBlindMode());
    DrawHapticDetail();
    RequestMix(AudioMixerSnapshotType::Menu);
}

void SettingsWindow::Hide() {
    TweenAnimatedUIElement::Hide();
    // Only leaves the menu mix if it is in force, so a second close is silent.
    RequestMix(AudioMixerSnapshotType::Resume);
}

void SettingsWindow::SwitchHaptic() {
    // No tick here: with haptics just turned off it could not be felt anyway,
    // and turning them on should not surprise the player.
    PlayerPrefsManager::SetHapticEnabled(!PlayerPrefsManager::HapticEnabled());
    Draw(_hapticToggle, PlayerPrefsManager::HapticEnabled());
}

void SettingsWindow::SwitchSound() {
    // The write announces itself; the audio manager sets the master volume
    // before this returns.
    PlayerPrefsManager::SetSoundEnabled(!PlayerPrefsManager::SoundEnabled());
    Draw(_soundToggle, PlayerPrefsManager::SoundEnabled());
}

void SettingsWindow::SwitchColorBlind() {
    PlayerPrefsManager::SetColorBlindMode(!PlayerPrefsManager::ColorBlindMode());
    ApplyColorBlindMode();
    Draw(_colorBlindToggle, PlayerPrefsManager::ColorBlindMode());
}

void SettingsWindow::ApplyColorBlindMode() { ColorSymbolBadge::SetColorBlindMode(PlayerPrefsManager::ColorBlindMode()); }
