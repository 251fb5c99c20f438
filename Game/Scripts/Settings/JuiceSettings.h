/*
 * Groups tuning values into three nested structs, one per screen or panel, each able to read
 * itself from its own JSON section. The structs are open data, but JuiceSettings keeps them
 * private and lends them out as const references, so its users can read and not change them.
 * Copies of the settings share the same loaded sound profiles, which are held by shared pointers.
 */
#pragma once
// Presentation tuning of the end screens and the goals panel.
#include <memory>
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"
#include "Game/Scripts/Juice/CoinsConfiguration.h"
#include "Game/Scripts/Juice/FadeConfiguration.h"
#include "Game/Scripts/Juice/ShakeConfiguration.h"

namespace Engine { class JsonReader; }

class JuiceSettings {
public:
    struct WinScreenJuice {
        // The zeros here and below stand only in an object made without FromJson, which assigns
        // every field of the struct.
        float ScreenDelay = 0;
        float ContinueButtonDelay = 0;
        BounceConfiguration CoinsCountBounceOnIncrement;
        BounceConfiguration CoinsCounterOnFinalPositionBounce;
        float CoinsCounterToFinalPositionDuration = 0;
        Engine::Ease CoinsCounterToFinalPositionEase = Engine::kDefaultEase;
        ::CoinsConfiguration CoinsConfiguration;
        float MovesLeftToWinScreenDuration = 0;
        Engine::Ease MovesLeftToWinScreenEase = Engine::kDefaultEase;
        // Duration of the n-th pop-in: the curve's value at step n (0, 1, 2 ...).
        Engine::AnimationCurve MovesLeftAppearDuration;
        Engine::Vector3 MovesLeftAppearScale;
        float MovesLeftAppearAlpha = 0;
        Engine::Ease MovesLeftAppearEase = Engine::kDefaultEase;
        // A curve like MovesLeftAppearDuration, so one setting can give different durations; the
        // scale, alpha and ease beside it are single values.
        Engine::AnimationCurve MovesLeftToCoinsCounterDuration;
        Engine::Vector3 MovesLeftToCoinsCounterScale;
        float MovesLeftToCoinsCounterAlpha = 0;
        Engine::Ease MovesLeftToCoinsCounterEase = Engine::kDefaultEase;
        float MovesLeftTitleHideDuration = 0;
        Engine::Ease MovesLeftTitleHideEase = Engine::kDefaultEase;
        // Null when the asset names none: the win is silent.
        std::shared_ptr<SoundProfile> VictorySound;

        static WinScreenJuice FromJson(const Engine::JsonReader& json);
    };

    struct LoseScreenJuice {
        // Only stored here: CameraShake is filled even when this is false, so whoever plays the
        // shake has to test the flag.
        bool ShakeEnabled = false;
        ShakeConfiguration CameraShake;
        float ScreenDelay = 0;
        // Null when the asset names no sound, so test it before use.
        std::shared_ptr<SoundProfile> DefeatSound;

        static LoseScreenJuice FromJson(const Engine::JsonReader& json);
    };

    struct GoalsJuice {
        float SliderUpdateDuration = 0;
        Engine::Ease SliderUpdateEase = Engine::kDefaultEase;
        BounceConfiguration GoalsLeftTextBounce;
        BounceConfiguration GoalCompleteBounce;
        FadeConfiguration CompleteMarkFadeIn;
        // Images by resource path.
        std::string Type1Sprite;
        std::string Type2Sprite;
        std::string Type3Sprite;

        static GoalsJuice FromJson(const Engine::JsonReader& json);
    };

    // The getters return references into this object, so it must outlive them: a reference taken
    // from JuiceSettings::FromJson(j).WinScreen() dangles once that statement ends.
    const WinScreenJuice& WinScreen() const { return _winScreen; }
    const LoseScreenJuice& LoseScreen() const { return _loseScreen; }
    const GoalsJuice& Goals() const { return _goals; }

    static JuiceSettings FromJson(const Engine::JsonReader& json);

private:
    WinScreenJuice _winScreen;
    LoseScreenJuice _loseScreen;
    GoalsJuice _goals;
};
