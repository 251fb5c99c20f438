/*
 * Builds the settings from the top down: the outer FromJson hands each section's reader to that
 * section's own FromJson, which lists its field names and then converts the values one by one.
 * Sound profiles are loaded during this pass, while goal images stay paths. Each section is filled
 * in a local object and returned at the end, so an exception leaves the caller with no half-read
 * settings.
 */
#include "Game/Scripts/Settings/JuiceSettings.h"

#include "Game/Scripts/Juice/TuningReaders.h"

using Engine::JsonReader;

namespace {

// A sound profile named by resource path; null (or absent) means silence.
std::shared_ptr<SoundProfile> Profile(const JsonReader& parent, std::string_view key) {
    // Only a missing or null field gives silence; an empty string still goes to Load as a path.
    auto field = parent.Optional(key);
    if (!field) return nullptr;
    std::string path = field->String();
    try {
        return SoundProfile::Load(path);
    } catch (const Engine::ResourceError& e) {
        // Thrown again with the file and field that named the sound in front, so the message leads
        // to the setting to edit as well as to the sound that failed. Other exception types pass
        // through unchanged.
        throw Engine::ResourceError(field->file() + ": " + field->where() + ": " + e.what());
    }
}

// Checks only that the path is not empty. A misspelt path passes here, since no image is opened.
std::string SpritePath(const JsonReader& j) {
    std::string path = j.String();
    if (path.empty()) j.Fail("the resource path of an image");
    return path;
}

}  // namespace

JuiceSettings::WinScreenJuice JuiceSettings::WinScreenJuice::FromJson(const JsonReader& j) {
    WinScreenJuice w;
    // The list holds every name read below, the optional VictorySound included; a new field
    // belongs both here and among the reads.
    j.ExpectFields({"ScreenDelay", "ContinueButtonDelay", "CoinsCountBounceOnIncrement",
                    "CoinsCounterOnFinalPositionBounce", "CoinsCounterToFinalPositionDuration",
                    "CoinsCounterToFinalPositionEase", "CoinsConfiguration", "MovesLeftToWinScreenDuration",
                    "MovesLeftToWinScreenEase", "MovesLeftAppearDuration", "MovesLeftAppearScale",
                    "MovesLeftAppearAlpha", "MovesLeftAppearEase", "MovesLeftToCoinsCounterDuration",
                    "MovesLeftToCoinsCounterScale", "MovesLeftToCoinsCounterAlpha", "MovesLeftToCoinsCounterEase",
                    "MovesLeftTitleHideDuration", "MovesLeftTitleHideEase", "VictorySound"});
    w.ScreenDelay = TuningReaders::Seconds(j["ScreenDelay"]);
    w.ContinueButtonDelay = TuningReaders::Seconds(j["ContinueButtonDelay"]);
    w.CoinsCountBounceOnIncrement = BounceConfiguration::FromJson(j["CoinsCountBounceOnIncrement"]);
    w.CoinsCounterOnFinalPositionBounce = BounceConfiguration::FromJson(j["CoinsCounterOnFinalPositionBounce"]);
    w.CoinsCounterToFinalPositionDuration = TuningReaders::Seconds(j["CoinsCounterToFinalPositionDuration"]);
    w.CoinsCounterToFinalPositionEase = TuningReaders::Ease(j["CoinsCounterToFinalPositionEase"]);
    // The leading :: names the global type, because this struct has a member with the same name.
    w.CoinsConfiguration = ::CoinsConfiguration::FromJson(j["CoinsConfiguration"]);
    w.MovesLeftToWinScreenDuration = TuningReaders::Seconds(j["MovesLeftToWinScreenDuration"]);
    w.MovesLeftToWinScreenEase = TuningReaders::Ease(j["MovesLeftToWinScreenEase"]);
    // Read as a curve and not as Seconds, because the duration depends on the step at which the
    // curve is evaluated.
    w.MovesLeftAppearDuration = TuningReaders::Curve(j["MovesLeftAppearDuration"]);
    w.MovesLeftAppearScale = TuningReaders::Vector3(j["MovesLeftAppearScale"]);
    w.MovesLeftAppearAlpha = TuningReaders::Alpha(j["MovesLeftAppearAlpha"]);
    w.MovesLeftAppearEase = TuningReaders::Ease(j["MovesLeftAppearEase"]);
    w.MovesLeftToCoinsCounterDuration = TuningReaders::Curve(j["MovesLeftToCoinsCounterDuration"]);
    w.MovesLeftToCoinsCounterScale = TuningReaders::Vector3(j["MovesLeftToCoinsCounterScale"]);
    w.MovesLeftToCoinsCounterAlpha = TuningReaders::Alpha(j["MovesLeftToCoinsCounterAlpha"]);
    w.MovesLeftToCoinsCounterEase = TuningReaders::Ease(j["MovesLeftToCoinsCounterEase"]);
    w.MovesLeftTitleHideDuration = TuningReaders::Seconds(j["MovesLeftTitleHideDuration"]);
    w.MovesLeftTitleHideEase = TuningReaders::Ease(j["MovesLeftTitleHideEase"]);
    // Profile gets the parent and the key, not j["VictorySound"], so that it can ask for the field
    // as optional.
    w.VictorySound = Profile(j, "VictorySound");
    return w;
}

JuiceSettings::LoseScreenJuice JuiceSettings::LoseScreenJuice::FromJson(const JsonReader& j) {
    LoseScreenJuice l;
    j.ExpectFields({"ShakeEnabled", "CameraShake", "ScreenDelay", "DefeatSound"});
    l.ShakeEnabled = j["ShakeEnabled"].Bool();
    // Read whatever ShakeEnabled says: switching the shake off does not make this block optional.
    l.CameraShake = ShakeConfiguration::FromJson(j["CameraShake"]);
    l.ScreenDelay = TuningReaders::Seconds(j["ScreenDelay"]);
    l.DefeatSound = Profile(j, "DefeatSound");
    return l;
}

JuiceSettings::GoalsJuice JuiceSettings::GoalsJuice::FromJson(const JsonReader& j) {
    GoalsJuice g;
    j.ExpectFields({"SliderUpdateDuration", "SliderUpdateEase", "GoalsLeftTextBounce", "GoalCompleteBounce",
                    "CompleteMarkFadeIn", "Type1Sprite", "Type2Sprite", "Type3Sprite"});
    g.SliderUpdateDuration = TuningReaders::Seconds(j["SliderUpdateDuration"]);
    g.SliderUpdateEase = TuningReaders::Ease(j["SliderUpdateEase"]);
    g.GoalsLeftTextBounce = BounceConfiguration::FromJson(j["GoalsLeftTextBounce"]);
    g.GoalCompleteBounce = BounceConfiguration::FromJson(j["GoalCompleteBounce"]);
    g.CompleteMarkFadeIn = FadeConfiguration::FromJson(j["CompleteMarkFadeIn"]);
    // Unlike the sounds, the three images have no null case; each needs a path of its own, though
    // two may name the same image.
    g.Type1Sprite = SpritePath(j["Type1Sprite"]);
    g.Type2Sprite = SpritePath(j["Type2Sprite"]);
    g.Type3Sprite = SpritePath(j["Type3Sprite"]);
    return g;
}

JuiceSettings JuiceSettings::FromJson(const JsonReader& j) {
    JuiceSettings s;
    j.ExpectFields({"_winScreen", "_loseScreen", "_goals"});
    // None of the three sections is optional, and they are read in this order, so with faults in
    // several sections the win screen's is reported first.
    s._winScreen = WinScreenJuice::FromJson(j["_winScreen"]);
    s._loseScreen = LoseScreenJuice::FromJson(j["_loseScreen"]);
    s._goals = GoalsJuice::FromJson(j["_goals"]);
    return s;
}
