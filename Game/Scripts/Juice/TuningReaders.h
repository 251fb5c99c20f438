#pragma once
// Reading the values that tuning records are made of, with the settings
// loader's messages (file, JSON path, what was expected).
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Platform/JsonReader.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Game/Scripts/Common/FloatRange.h"
#include "Game/Scripts/Common/IntRange.h"

class TuningReaders {
public:
    // Every duration and delay of the presentation, in seconds.
    static constexpr float kMaxSeconds = 60.0f;
    // Oscillations of a bounce or a shake; each one is a tween step.
    static constexpr int kMaxVibrato = 100;

    // A duration or delay: 0 to kMaxSeconds.
    static float Seconds(const Engine::JsonReader& json);
    // An opacity: 0 to 1.
    static float Alpha(const Engine::JsonReader& json);
    static Engine::Ease Ease(const Engine::JsonReader& json);
    // [x, y, z]
    static Engine::Vector3 Vector3(const Engine::JsonReader& json);
    // {"keys": [[time, value, inTangent, outTangent], ...]}
    static Engine::AnimationCurve Curve(const Engine::JsonReader& json);
    // {"From": 1, "To": 3}
    static FloatRange FloatRangeOf(const Engine::JsonReader& json);
    // A FloatRange of durations, each end 0 to kMaxSeconds.
    static FloatRange SecondsRangeOf(const Engine::JsonReader& json);
    static IntRange IntRangeOf(const Engine::JsonReader& json);
};
