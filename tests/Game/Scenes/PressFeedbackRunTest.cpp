// Every button the player can press on the real game scene answers the
// finger the same way: pressed through the pointer it shrinks, plays its
// tap sound and ticks the haptics, and grows back when the finger slides
// off. The start screen, the settings window, play, the win and the lose
// screens are each visited and every button showing there is pressed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Platform/RecordingVibrator.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/UI/Buttons/ButtonScaler.h"
#include "Game/TapticFeedback/AndroidTaptic.h"
#include "tests/Game/Scenes/GameRunSupport.h"

namespace {

using TestSupport::GameRun;

struct PressFeedbackRun : GameRun {
    PressFeedbackRun() : GameRun(5) {
        auto v = std::make_unique<Engine::RecordingVibrator>(true);
        vibrator = v.get();
        Engine::Vibrator::SetService(std::move(v));
        Engine::SystemInfo::SetOperatingSystem("Android OS 13 / API-33 (TP1A.220624.014/8819323)");
        AndroidTaptic::Reset();
        PlayerPrefsManager::SetHapticEnabled(true);
    }
    ~PressFeedbackRun() {
        Engine::Vibrator::RemoveService();
        Engine::SystemInfo::Reset();
        AndroidTaptic::Reset();
    }
    size_t Voices() const {
        return static_cast<const Engine::NullAudioBackend&>(Engine::Audio::Backend()).voices().size();
    }

    // Presses each button that shows and takes the pointer right now, and
    // slides off before releasing, so nothing is clicked.
    void PressEveryButton() {
        Frames(1);
        for (Engine::UI::Button* button : scene.FindObjectsOfType<Engine::UI::Button>()) {
            Engine::GameObject& object = button->gameObject();
            const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
            if (!rect) continue;
            const Engine::Vector2 at = rect->windowRect().center();
            Engine::GameObject* hit = Engine::UI::UiHitTest::Raycast(scene, at);
            // The press goes to the nearest button above what the pointer hits.
            Engine::GameObject* takes = hit;
            while (takes && !takes->GetComponent<Engine::UI::Button>()) takes = takes->parent();
            if (takes != &object || Engine::UI::CanvasGroup::EffectiveAlpha(object) < 0.05f) continue;
            SCOPED_TRACE(object.name());
            const ButtonScaler* scaler = object.GetComponent<ButtonScaler>();
            ASSERT_NE(scaler, nullptr) << "no press feedback";
            const size_t voices = Voices(), haptics = vibrator->calls.size();
            pointer.Press(at);
            Advance(0.15);
            EXPECT_LT(object.transform().localScale().x, scaler->_initScale.x - 0.01f);
            EXPECT_GT(Voices(), voices) << "no tap sound";
            EXPECT_GT(vibrator->calls.size(), haptics) << "no haptic";
            pointer.MoveTo({1, 1});
            pointer.Release({1, 1});
            Advance(0.3);
            EXPECT_NEAR(object.transform().localScale().x, scaler->_initScale.x, 1e-3f);
            pressed.insert(object.name());
        }
    }

    Engine::RecordingVibrator* vibrator = nullptr;
    std::set<std::string> pressed;
};

TEST(PressFeedbackRunTest, EveryButtonOfEveryScreenShrinksSoundsAndTicksWhenPressed) {
    PressFeedbackRun game;
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    game.Advance(1.5);
    game.PressEveryButton();
    game.ClickWhenReady("SettingsButton");
    game.Advance(0.5);
    game.PressEveryButton();
    game.ClickWhenReady("SettingsCloseButton");
    game.Advance(0.5);
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::ActionPhase); }));
    game.Advance(1.5);
    game.PressEveryButton();
    UIManager::Instance->OnTestWinLoseClick(true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Visible("ContinueButton"); }));
    game.Advance(1.0);
    game.PressEveryButton();
    game.ClickWhenReady("ContinueButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::Start); }));
    game.ClickWhenReady("PlayButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.InState(UIState::ActionPhase); }));
    UIManager::Instance->OnTestWinLoseClick(false);
    ASSERT_TRUE(game.RunUntil([&] { return game.Visible("RetryButton"); }));
    game.Advance(1.0);
    game.PressEveryButton();
    for (const char* name : {"PlayButton", "SettingsButton", "UpgradeButton", "SoundToggle", "HapticToggle",
                             "ColorBlindToggle", "SettingsCloseButton", "RestartButton", "Booster1", "Booster2",
                             "Lock", "ContinueButton", "RetryButton"})
        EXPECT_TRUE(game.pressed.count(name)) << name << " was never pressed";
}

}  // namespace
