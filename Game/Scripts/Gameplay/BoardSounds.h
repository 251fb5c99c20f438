#pragma once
// The board's sound effects: a tapped vehicle's blip, the bump of one that
// cannot move, the thunk of parking, the pop of a passenger taking a seat,
// the whoosh of a full vehicle leaving, the "uh-oh" of a tray down to its
// last base, the shimmer of a booster at work and the chime of an unlock. Each is a sound profile under
// assets/Sounds/Profiles, played by the scene's sound manager on the object
// the sound belongs to; without a sound manager (bare board tests) nothing plays.
#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
}

class BoardSounds {
public:
    enum class Sound { VehicleTap, NoPath, Arrive, PassengerPop, Depart, TrayFull, Booster, Unlock };
    static constexpr int kSoundCount = 8;

    // The resource path of the sound's profile.
    static const char* ProfilePath(Sound sound);

    // Heard by the sound manager.
    static inline Engine::Event<Sound, Engine::GameObject&> Requested;

    static void Play(Sound sound, Engine::GameObject& host) { Requested.Raise(sound, host); }
};
