// The settings window as the game builds it, over the shipped mix, pressed
// through the pointer: what each switch saves, how it is drawn, what the mix
// and the vibrator do.
#include "Game/Scripts/UI/Settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/MeshRenderer.h"
#include "Game/Scenes/GameScreens.h"
#include "Game/Scenes/ScreenLayout.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/UI/UIButtonHaptic.h"
#include "Game/Scripts/UI/UiKit.h"
#include "Game/Scripts/Visuals/ColorSymbolBadge.h"
#include "Game/Scripts/Visuals/PassengerVisual.h"
#include "tests/Game/UI/ScreenSupport.h"

using Call = Engine::RecordingVibrator::Call;
using T = AudioMixerSnapshotType;

namespace {

// The ShippedScreens base is constructed before this constructor's body runs and points resources
// at the shipped assets, so the loads below find them.
struct SettingsWindowTest : ::testing::Test, TestSupport::ShippedScreens {
    SettingsWindowTest() {
        audio = scene.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        audio->LoadAuthoredValues("Audio/Audio Manager");
        mixer = audio->_masterMixer.get();
        // The window exactly as the shipped screen data authors it.
        Commute::GameScreens::Register();
        const nlohmann::json screens = Engine::Resources::LoadJson("Scenes/Screens");
        // Points into the local screens document, which therefore has to stay alive until the
        // build is done. The loop does not stop at a match, so the last screen of that name would
        // win.
        const nlohmann::json* entry = nullptr;
        for (const auto& s : screens.at("screens"))
            if (s.at("name") == "SettingsWindow") entry = &s;
        // The lambda captures by reference and runs before Build returns, so window is set by the
        // time the tests use it.
        Build([&](Engine::GameObject& root) {
            Engine::GameObject* node =
                Commute::ScreenLayout::BuildNode(Engine::JsonReader(*entry, "Screens.json"), &root.transform());
            window = node->GetComponent<SettingsWindow>();
        });
        Frame();  // the audio manager follows the sound switch from here on
    }
    // The badge's colour-blind mode is static and outlives the fixture; without this reset it
    // would carry over into the next test.
    ~SettingsWindowTest() override { ColorSymbolBadge::SetColorBlindMode(false); }

    float MasterDb() const {
        // A start value that no test expects (they look for -80 and 0), so a failed read cannot
        // pass for a real volume.
        float v = 99;
        EXPECT_TRUE(mixer->GetFloat(AudioManager::kMasterVolumeParameter, v));
        return v;
    }
    // Names the mix being faded to, so it changes as soon as a fade starts; transitionProgress
    // tells how far the fade has come.
    std::string MixTarget() const { return mixer->targetSnapshot()->name(); }
    // How a switch is drawn: "on", "off", or what is wrong with it.
    static std::string Drawn(const SettingsWindowToggle& t) {
        // The back's colour and both knobs have to agree. An enabled colour with both knobs
        // showing gives "mixed", so a half-updated switch fails either expectation.
        const bool onKnob = t._enabledIcon->gameObject().activeSelf();
        const bool offKnob = t._disabledIcon->gameObject().activeSelf();
        if (t._back->color == t._enabledColor && onKnob && !offKnob) return "on";
        if (t._back->color == t._disabledColor && !onKnob && offKnob) return "off";
        return "mixed";
    }

    // Borrowed pointers, filled in by the constructor. The mixer belongs to the audio manager's
    // _masterMixer and is good only while the manager holds it.
    AudioManager* audio = nullptr;
    Engine::AudioMixer* mixer = nullptr;
    SettingsWindow* window = nullptr;
};

}  // namespace

TEST_F(SettingsWindowTest, OpeningWithSoundOffDrawsItOffAndFadesToTheMenuMixInHalfASecond) {
    // Saved before Show, which draws the switches from the stored values. The haptic value is left
    // alone and is expected to be on by default.
    PlayerPrefsManager::SetSoundEnabled(false);
    PlayerPrefsManager::SetColorBlindMode(true);
    window->Show();
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_EQ(Drawn(*window->_soundToggle), "off");
    EXPECT_EQ(Drawn(*window->_hapticToggle), "on");
    EXPECT_EQ(Drawn(*window->_colorBlindToggle), "on");
    EXPECT_EQ(MixTarget(), "Menu");
    // The types combine as flags: opening adds Menu while Default stays set, and the mix fades
    // towards Menu.
    EXPECT_EQ(audio->currentType(), T::Default | T::Menu);
    Advance(0.25);
    // 0.25 s of a 0.5 s fade is half way; the tolerance of 0.05 allows for 25 ms of frame timing.
    EXPECT_NEAR(mixer->transitionProgress(), 0.5f, 0.05f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(mixer->transitionProgress(), 1.0f);
}

TEST_F(SettingsWindowTest, TheSoundSwitchSetsTheMasterVolumeAndIsRedrawnAtOnce) {
    window->Show();
    Advance(0.5);
    struct Step {
        bool saved;
        float masterDb;
        const char* drawn;
    };
    // Each click flips the saved value, so the order matters: sound starts on, the first click
    // turns it off and the second brings it back.
    for (const Step& s : {Step{false, -80, "off"}, Step{true, 0, "on"}}) {
        // Click spends one frame on the press and one on the release. No more time passes before
        // the checks, so volume and drawing must have followed within those frames.
        ASSERT_TRUE(Click("SoundToggle"));
        EXPECT_EQ(PlayerPrefsManager::SoundEnabled(), s.saved);
        EXPECT_EQ(MasterDb(), s.masterDb);
        EXPECT_EQ(Drawn(*window->_soundToggle), s.drawn);
    }
}

TEST_F(SettingsWindowTest, ClosingReturnsToTheNormalMixAndASecondCloseChangesNothing) {
    window->Show();
    Advance(1);
    ASSERT_TRUE(Click("SettingsCloseButton"));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(MixTarget(), "Default");
    EXPECT_EQ(audio->currentType(), T::Default);
    // Just after the close the fade back has begun but not ended. The window already counts as not
    // shown, though its object stays active until its hiding is over.
    EXPECT_LT(mixer->transitionProgress(), 1.0f);
    Advance(1);
    EXPECT_FALSE(window->gameObject().activeSelf());

    // The fade back has finished by now, so a second Hide that started another would pull the
    // progress below 1.
    window->Hide();
    EXPECT_EQ(MixTarget(), "Default");
    EXPECT_FLOAT_EQ(mixer->transitionProgress(), 1.0f);  // no new cross-fade
    EXPECT_EQ(audio->currentType(), T::Default);
}

TEST_F(SettingsWindowTest, TheWindowHidesThreeTenthsOfASecondAfterItsClose) {
    window->Show();
    Advance(0.5);
    window->Hide();
    // Checks at 0.28 s and 0.32 s enclose the 0.3 s limit with 20 ms to spare on each side.
    Advance(0.28);
    EXPECT_TRUE(window->gameObject().activeSelf());
    Advance(0.04);
    EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(SettingsWindowTest, TheHapticSwitchSavesAndOnlyItsPressTicksWhileVibrationIsOn) {
    window->Show();
    Advance(0.5);
    struct Step {
        bool saved;
        size_t haptics;  // the press ticks before the click switches
    };
    // The first press comes while vibration is on and ticks once, then the click turns it off. The
    // second press comes while it is off and adds nothing, so the count stays at 1, and turning
    // vibration back on adds no tick of its own.
    for (Step step : {Step{false, 1}, Step{true, 1}}) {
        ASSERT_TRUE(Click("HapticToggle"));
        EXPECT_EQ(PlayerPrefsManager::HapticEnabled(), step.saved);
        EXPECT_EQ(Drawn(*window->_hapticToggle), step.saved ? "on" : "off");
        EXPECT_EQ(haptics(), step.haptics);
    }
}

TEST_F(SettingsWindowTest, ASwitchChangedElsewhereIsShownRightOnTheNextOpen) {
    window->Show();
    Advance(0.5);
    window->Hide();
    Advance(0.5);
    // Changed through the preferences while the window is closed. The switch keeps its old drawing
    // until Show reads the saved value again.
    PlayerPrefsManager::SetHapticEnabled(false);
    EXPECT_EQ(Drawn(*window->_hapticToggle), "on");  // closed: not redrawn yet
    window->Show();
    EXPECT_EQ(Drawn(*window->_hapticToggle), "off");
}

TEST_F(SettingsWindowTest, TheColourBlindSwitchIsSavedAndShowsOrHidesThePassengersSymbolAtOnce) {
    Engine::GameObject* passenger = scene.CreateGameObject("Passenger");
    passenger->AddComponent<LinePiece>()->thisColor = BlockColor::RED;
    PassengerVisual::Build(passenger->transform());
    Engine::MeshRenderer* symbol = passenger->GetComponentInChildren<ColorSymbolBadge>()->left.Get();
    // An assertion rather than an expectation, because the lines below dereference symbol.
    ASSERT_NE(symbol, nullptr);
    window->Show();
    Advance(0.5);
    EXPECT_FALSE(symbol->enabled());
    for (bool on : {true, false}) {
        ASSERT_TRUE(Click("ColorBlindToggle"));
        EXPECT_EQ(PlayerPrefsManager::ColorBlindMode(), on);
        // Reads the stored number itself. The fallback of -1 tells a key that was never written
        // from a saved 0.
        EXPECT_EQ(Engine::Prefs::GetInt(PlayerPrefsManager::kColorBlindModeKey, -1), on ? 1 : 0);
        EXPECT_EQ(Drawn(*window->_colorBlindToggle), on ? "on" : "off");
        EXPECT_EQ(symbol->enabled(), on);
    }
}

TEST_F(SettingsWindowTest, TheStartUpTakesTheSavedColourBlindSwitch) {
    // Both values are tried, so a mode that merely happened to be set already cannot pass both
    // rounds.
    for (bool saved : {true, false}) {
        PlayerPrefsManager::SetColorBlindMode(saved);
        SettingsWindow::ApplyColorBlindMode();
        EXPECT_EQ(ColorSymbolBadge::colorBlindMode(), saved);
    }
}

// The switch's drawing on its own, with and without icons.
TEST_F(SettingsWindowTest, AToggleTintsItsBackAndShowsOnlyTheIconOfItsState) {
    struct Case {
        bool icons;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.icons ? "with icons" : "without icons");
        Engine::GameObject* row = scene.CreateGameObject("Toggle", &canvasObject->transform());
        auto* toggle = row->AddComponent<SettingsWindowToggle>();
        toggle->_back = row->AddComponent<Engine::UI::Image>();
        toggle->_enabledColor = UiKit::kGreen;
        toggle->_disabledColor = UiKit::kLock;
        // Pictures beside the switch that are not its icons stay as they are.
        Engine::GameObject* on = scene.CreateGameObject("On", &row->transform());
        Engine::GameObject* off = scene.CreateGameObject("Off", &row->transform());
        // Without icons the toggle's icon fields stay unset, and UpdateToggle has to manage with
        // the back alone.
        if (c.icons) {
            toggle->_enabledIcon = on->AddComponent<Engine::UI::Image>();
            toggle->_disabledIcon = off->AddComponent<Engine::UI::Image>();
        }
        toggle->UpdateToggle(false);
        EXPECT_EQ(toggle->_back->color, UiKit::kLock);
        // With icons, the off state hides On, so false is expected. Without them the toggle does
        // not know these objects, and On stays active.
        EXPECT_EQ(on->activeSelf(), !c.icons);
        EXPECT_TRUE(off->activeSelf());
        toggle->UpdateToggle(true);
        EXPECT_EQ(toggle->_back->color, UiKit::kGreen);
        EXPECT_TRUE(on->activeSelf());
        EXPECT_EQ(off->activeSelf(), !c.icons);
    }
}

TEST_F(SettingsWindowTest, TheHapticButtonTicksOnceWhenItAppearsOnAndEachTimeItTurnsHapticsOn) {
    Engine::GameObject* holder = scene.CreateGameObject("HapticButton", &canvasObject->transform());
    Engine::GameObject* onImage = scene.CreateGameObject("On", &holder->transform());
    auto* button = holder->AddComponent<UIButtonHaptic>();
    button->_hapticOnImage = onImage;
    Frame();
    // Comparing the whole list checks the count as well as the call: a second tick would fail it.
    EXPECT_EQ(vibrator->calls, std::vector<Call>{Call::OneShot(40, 120)});
    // Emptied so that the checks below see only what the clicks cause.
    vibrator->calls.clear();

    button->OnClickBtn();  // off: nothing to feel
    EXPECT_FALSE(PlayerPrefsManager::HapticEnabled());
    EXPECT_FALSE(onImage->activeSelf());
    EXPECT_TRUE(vibrator->calls.empty());

    button->OnClickBtn();
    EXPECT_TRUE(PlayerPrefsManager::HapticEnabled());
    EXPECT_TRUE(onImage->activeSelf());
    EXPECT_EQ(vibrator->calls, std::vector<Call>{Call::OneShot(40, 120)});
}

TEST_F(SettingsWindowTest, TheHapticButtonAppearingWithHapticsOffStaysStill) {
    PlayerPrefsManager::SetHapticEnabled(false);
    Engine::GameObject* holder = scene.CreateGameObject("HapticButton", &canvasObject->transform());
    Engine::GameObject* onImage = scene.CreateGameObject("On", &holder->transform());
    // The image is assigned after the component is added but before the first frame. It starts
    // active, so finding it inactive afterwards shows that the saved off state was applied to it.
    holder->AddComponent<UIButtonHaptic>()->_hapticOnImage = onImage;
    Frame();
    EXPECT_FALSE(onImage->activeSelf());
    EXPECT_EQ(haptics(), 0u);
}
