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
    static Engine::Ease Ease(const Engine::JsonReader& json);
    // [x, y, z]
    static Engine::Vector3 Vector3(const Engine::JsonReader& json);
    // {"keys": [[time, value, inTangent, outTangent], ...]}
    static Engine::AnimationCurve Curve(const Engine::JsonReader& json);
    // {"From": 1, "To": 3}
    static FloatRange FloatRangeOf(const Engine::JsonReader& json);
    static IntRange IntRangeOf(const Engine::JsonReader& json);
};
