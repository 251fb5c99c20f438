#pragma once
#include "Engine/Tween/AnimationCurve.h"
#include "Game/Scripts/Common/FloatRange.h"
#include "Game/Scripts/Common/IntRange.h"
#include "Game/Scripts/Juice/BounceConfiguration.h"

namespace Engine { class JsonReader; }

// The reward coins: each flies to a scattered point, pauses, then flies to
// the coin counter.
struct CoinsConfiguration {
    IntRange XPositionRange;
    IntRange YPositionRange;
    float MoveToInitDelay = 0;
    Engine::AnimationCurve MoveToInitCurve;
    FloatRange MoveToInitDuration;
    float MoveToEndDelay = 0;
    Engine::AnimationCurve MoveToEndCurve;
    FloatRange MoveToEndDuration;
    float DelayBeforeContinueButton = 0;
    BounceConfiguration BounceOnReachEnd;

    static CoinsConfiguration FromJson(const Engine::JsonReader& json);
};
