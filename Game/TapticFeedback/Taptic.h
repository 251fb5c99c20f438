#pragma once
// The game's haptic back end: one request per feedback kind. Requests do
// nothing when the back end is switched off or inside an authoring tool;
// otherwise they go to the phone rules of AndroidTaptic.
#include "Engine/Scene/Component.h"

class Taptic : public Engine::Component {
public:
    // The back end's own master switch; the player's switch is elsewhere.
    static inline bool tapticOn = true;

    static void Selection();
    static void Success();
    static void Warning();
    static void Failure();
    static void Light();
    static void Medium();
    static void Heavy();
    // The system's own default buzz.
    static void Default();
    // A plain 40 ms vibration.
    static void Vibrate();
    static bool iPhone6s();

private:
    static bool Allowed();
};
