#include "Game/Scripts/Settings/JuiceSettings.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

namespace {

// A sound profile named by resource path; null (or absent) means silence.
std::shared_ptr<SoundProfile> Profile(const JsonReader& parent, std::string_view key) {
    auto field = parent.Optional(key);
    if (!field) return nullptr;
    std::string path = field->String();
    try {
        return SoundProfile::Load(path);
    } catch (const Engine::ResourceError& e) {
        throw Engine::ResourceError(field->file() + ": " + field->where() + ": " + e.what());
    }
}

std::string SpritePath(const JsonReader& j) {
    std::string path = j.String();
    if (path.empty()) j.Fail("the resource path of an image");
    return path;
}

}  // namespace

JuiceSettings::WinScreenJuice JuiceSettings::WinScreenJuice::FromJson(const JsonReader& j) {
    WinScreenJuice w;
    w.ScreenDelay = j["ScreenDelay"].Float();
    w.ContinueButtonDelay = j["ContinueButtonDelay"].Float();
    w.CoinsCountBounceOnIncrement = BounceConfiguration::FromJson(j["CoinsCountBounceOnIncrement"]);
    w.CoinsCounterOnFinalPositionBounce = BounceConfiguration::FromJson(j["CoinsCounterOnFinalPositionBounce"]);
    w.CoinsCounterToFinalPositionDuration = j["CoinsCounterToFinalPositionDuration"].Float();
    w.CoinsCounterToFinalPositionEase = TuningReaders::Ease(j["CoinsCounterToFinalPositionEase"]);
    w.CoinsConfiguration = ::CoinsConfiguration::FromJson(j["CoinsConfiguration"]);
    w.MovesLeftToWinScreenDuration = j["MovesLeftToWinScreenDuration"].Float();
    w.MovesLeftToWinScreenEase = TuningReaders::Ease(j["MovesLeftToWinScreenEase"]);
    w.MovesLeftAppearDuration = TuningReaders::Curve(j["MovesLeftAppearDuration"]);
    w.MovesLeftAppearScale = TuningReaders::Vector3(j["MovesLeftAppearScale"]);
    w.MovesLeftAppearAlpha = j["MovesLeftAppearAlpha"].Float();
    w.MovesLeftAppearEase = TuningReaders::Ease(j["MovesLeftAppearEase"]);
    w.MovesLeftToCoinsCounterDuration = TuningReaders::Curve(j["MovesLeftToCoinsCounterDuration"]);
    w.MovesLeftToCoinsCounterScale = TuningReaders::Vector3(j["MovesLeftToCoinsCounterScale"]);
    w.MovesLeftToCoinsCounterAlpha = j["MovesLeftToCoinsCounterAlpha"].Float();
    w.MovesLeftToCoinsCounterEase = TuningReaders::Ease(j["MovesLeftToCoinsCounterEase"]);
    w.MovesLeftTitleHideDuration = j["MovesLeftTitleHideDuration"].Float();
    w.MovesLeftTitleHideEase = TuningReaders::Ease(j["MovesLeftTitleHideEase"]);
    w.VictorySound = Profile(j, "VictorySound");
    return w;
}

JuiceSettings::LoseScreenJuice JuiceSettings::LoseScreenJuice::FromJson(const JsonReader& j) {
    LoseScreenJuice l;
    l.ShakeEnabled = j["ShakeEnabled"].Bool();
    l.CameraShake = ShakeConfiguration::FromJson(j["CameraShake"]);
    l.ScreenDelay = j["ScreenDelay"].Float();
    l.DefeatSound = Profile(j, "DefeatSound");
    return l;
}

JuiceSettings::GoalsJuice JuiceSettings::GoalsJuice::FromJson(const JsonReader& j) {
    GoalsJuice g;
    g.SliderUpdateDuration = j["SliderUpdateDuration"].Float();
    g.SliderUpdateEase = TuningReaders::Ease(j["SliderUpdateEase"]);
    g.GoalsLeftTextBounce = BounceConfiguration::FromJson(j["GoalsLeftTextBounce"]);
    g.GoalCompleteBounce = BounceConfiguration::FromJson(j["GoalCompleteBounce"]);
    g.CompleteMarkFadeIn = FadeConfiguration::FromJson(j["CompleteMarkFadeIn"]);
    g.Type1Sprite = SpritePath(j["Type1Sprite"]);
    g.Type2Sprite = SpritePath(j["Type2Sprite"]);
    g.Type3Sprite = SpritePath(j["Type3Sprite"]);
    return g;
}

JuiceSettings JuiceSettings::FromJson(const JsonReader& j) {
    JuiceSettings s;
    s._winScreen = WinScreenJuice::FromJson(j["_winScreen"]);
    s._loseScreen = LoseScreenJuice::FromJson(j["_loseScreen"]);
    s._goals = GoalsJuice::FromJson(j["_goals"]);
    return s;
}
