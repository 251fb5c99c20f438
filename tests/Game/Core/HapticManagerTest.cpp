/*
 * Checks which vibration call reaches the device for each haptic kind, and when none may. A test
 * sets up a phone through its system description and a recording vibrator, plays kinds through
 * HapticManager, and compares the recorded calls as text. The system level and the vibrator's
 * effect support decide the form of the call, while the saved switch, Taptic::tapticOn and the
 * editor flag can silence it. The service, the description and tapticOn are static, so the fixture
 * restores them after each test.
 */
#include "Game/Scripts/Core/HapticManager.h"

#include <gtest/gtest.h>

#include "Engine/Platform/RecordingVibrator.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/TapticFeedback/AndroidTaptic.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"

using Call = Engine::RecordingVibrator::Call;

namespace {

// A pretend phone with a recording vibrator.
class HapticManagerTest : public ::testing::Test {
protected:
    // May be called again within a test to change phones. AndroidTaptic is reset last, once the
    // new service and description are in place, so that it starts afresh with them.
    void Phone(const std::string& description, bool hasEffects = true) {
        auto v = std::make_unique<Engine::RecordingVibrator>(hasEffects);
        // The raw pointer has to be taken before the move, which hands ownership to the Vibrator
        // service and leaves v empty. It must not be used once that service has been removed.
        vibrator = v.get();
        Engine::Vibrator::SetService(std::move(v));
        Engine::SystemInfo::SetOperatingSystem(description);
        AndroidTaptic::Reset();
    }
    void SetUp() override { Phone("Android OS 13 / API-33 (TP1A.220624.014/8819323)"); }
    void TearDown() override {
        Engine::Vibrator::RemoveService();
        Engine::SystemInfo::Reset();
        AndroidTaptic::Reset();
        Taptic::tapticOn = true;
    }
    // Empties the record as it reads it, so each call returns just what was played since the one
    // before.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& c : vibrator->calls) out.push_back(Engine::ToString(c));
        vibrator->calls.clear();
        return out;
    }
    TestSupport::MemoryPrefs prefs;
    Engine::RecordingVibrator* vibrator = nullptr;
};

// The seven named kinds plus two values outside them, 7 and -1: nine requests, each of which must
// reach the device when haptics are on.
const HapticTypes kAllKinds[] = {HapticTypes::Selection,   HapticTypes::Success,      HapticTypes::Warning,
                                 HapticTypes::Failure,     HapticTypes::LightImpact,  HapticTypes::MediumImpact,
                                 HapticTypes::HeavyImpact, static_cast<HapticTypes>(7), static_cast<HapticTypes>(-1)};

}  // namespace

TEST_F(HapticManagerTest, EveryKindHasItsOwnFeelOnANewPhone) {
    struct Case {
        HapticTypes type;
        Call expected;
    };
    // The first list of a waveform alternates pause and pulse lengths, starting with a pause of 0,
    // and the second gives each an amplitude. Success is thus a light pulse (20 at 40), a pause of
    // 20 and a heavy pulse (80 at 255), built from the same values as the single impacts. Unknown
    // kinds fall back to the default vibration.
    const Case cases[] = {
        {HapticTypes::Selection, Call::OneShot(20, 40)},
        {HapticTypes::LightImpact, Call::OneShot(20, 40)},
        {HapticTypes::MediumImpact, Call::OneShot(40, 120)},
        {HapticTypes::HeavyImpact, Call::OneShot(80, 255)},
        {HapticTypes::Success, Call::Waveform({0, 20, 20, 80}, {0, 40, 0, 255})},
        {HapticTypes::Warning, Call::Waveform({0, 80, 20, 40}, {0, 255, 0, 120})},
        {HapticTypes::Failure, Call::Waveform({0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40})},
        {static_cast<HapticTypes>(7), Call::Default()},
        {static_cast<HapticTypes>(-1), Call::Default()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HapticManager::Play(c.type);
        // Comparing with a list of one also fails if a kind triggers a second call.
        EXPECT_EQ(Played(), std::vector<std::string>{Engine::ToString(c.expected)});
    }
}

// Level 25 has no amplitude effects: lengths stay, amplitudes are dropped.
TEST_F(HapticManagerTest, AnOlderPhoneGetsPlainVibrationsAndBarePatterns) {
    Phone("Android OS 7.1.1 / API-25 (NMF26F/3425388)");
    struct Case {
        HapticTypes type;
        Call expected;
    };
    // With no amplitudes, length alone tells the impacts apart: 20, 40 and 80.
    const Case cases[] = {
        {HapticTypes::Selection, Call::Plain(20)},
        {HapticTypes::LightImpact, Call::Plain(20)},
        {HapticTypes::MediumImpact, Call::Plain(40)},
        {HapticTypes::HeavyImpact, Call::Plain(80)},
        {HapticTypes::Success, Call::Pattern({0, 20, 20, 80})},
        {HapticTypes::Warning, Call::Pattern({0, 80, 20, 40})},
        {HapticTypes::Failure, Call::Pattern({0, 40, 20, 40, 20, 80, 20, 20})},
        {static_cast<HapticTypes>(9), Call::Default()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HapticManager::Play(c.type);
        EXPECT_EQ(Played(), std::vector<std::string>{Engine::ToString(c.expected)});
    }
}

TEST_F(HapticManagerTest, ANewLevelWithoutEffectSupportFallsBackToPlainVibrations) {
    // The level is new enough for effects, but the vibrator reports none, so the level alone must
    // not decide. A repeat of -1 means that the pattern plays once.
    Phone("Android OS 13 / API-33", /*hasEffects=*/false);
    HapticManager::Play(HapticTypes::MediumImpact);
    HapticManager::Play(HapticTypes::Warning);
    EXPECT_EQ(Played(), (std::vector<std::string>{"vibrate (40)", "pattern (0, 80, 20, 40) repeat -1"}));
}

TEST_F(HapticManagerTest, TheSavedSwitchIsReadOnEveryRequest) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool reaches;
    };
    // A missing value counts as on, but a stored one must be exactly 1, so 2 is off.
    const Case cases[] = {{"never set", std::nullopt, true}, {"on", 1, true}, {"off", 0, false}, {"stored 2", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the value left by the previous case. Nothing else is reset between cases, so an
        // answer remembered from an earlier request would show up here.
        Engine::Prefs::DeleteAll();
        if (c.stored) Engine::Prefs::SetInt(PlayerPrefsManager::kHapticEnabledKey, *c.stored);
        for (HapticTypes t : kAllKinds) HapticManager::Play(t);
        EXPECT_EQ(Played().size(), c.reaches ? std::size(kAllKinds) : 0u);
    }
    PlayerPrefsManager::SetHapticEnabled(false);
    HapticManager::Play(HapticTypes::MediumImpact);
    PlayerPrefsManager::SetHapticEnabled(true);
    HapticManager::Play(HapticTypes::MediumImpact);
    // Two requests but one call: the one made while haptics were off is dropped, not held back
    // until they are on again.
    EXPECT_EQ(Played(), std::vector<std::string>{"one shot (40) amplitudes (120) repeat -1"});
}

TEST_F(HapticManagerTest, NothingReachesTheDeviceWhenTheBackEndIsOffOrInAnAuthoringTool) {
    Taptic::tapticOn = false;
    for (HapticTypes t : kAllKinds) HapticManager::Play(t);
    // Vibrate() is called on the back end directly, without HapticManager, and must obey the same
    // two conditions.
    Taptic::Vibrate();
    EXPECT_TRUE(Played().empty());
    // Back on before the editor flag is set, so that the silence that follows is due to that flag
    // alone.
    Taptic::tapticOn = true;
    Engine::SystemInfo::SetEditor(true);
    for (HapticTypes t : kAllKinds) HapticManager::Play(t);
    Taptic::Vibrate();
    EXPECT_TRUE(Played().empty());
    Engine::SystemInfo::SetEditor(false);
    Taptic::Vibrate();
    EXPECT_EQ(Played(), std::vector<std::string>{"vibrate (40)"});
}

TEST(AndroidTapticTest, TheSystemLevelIsTheNumberAfterTheFirstDash) {
    struct Case {
        const char* description;
        int level;
    };
    // The number ends at the first character that is not a digit, and may have one, two or three
    // digits. Without a dash, or with no digit after it as in "x-y", the level is 0.
    const Case cases[] = {
        {"Android OS 13 / API-33 (TP1A.220624.014/8819323)", 33},
        {"Android OS 7.1.1 / API-25 (NMF26F/3425388)", 25},
        {"Android OS 14 / API-34", 34},
        {"Android OS 2.3 / API-9 (GRJ22)", 9},
        {"Android OS 15 / API-100", 100},
        {"iOS 17.2", 0},
        {"Linux 6.1 x-y", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(AndroidTaptic::ParseSdkVersion(c.description), c.level) << c.description;
}
