#pragma once
// The board's haptic feedback: the board asks, and the scene's haptic
// manager plays it (dropping it when the player has switched haptics off).
// Without a haptic manager (bare board tests) nothing plays.
#include "Engine/Core/Event.h"
#include "Game/TapticFeedback/HapticTypes.h"

struct BoardHaptics {
    static inline Engine::Event<HapticTypes> Requested;

    static void Play(HapticTypes type) { Requested.Raise(type); }
};
