#pragma once
// The board's sound effects: a tapped vehicle's blip, the bump of one that
// cannot move, the thunk of parking, the pop of a passenger taking a seat,
// the whoosh of a full vehicle leaving, the "uh-oh" of a tray down to its
// last base, the shimmer of a booster at work and the chime of an unlock. Each is a sound profile under
// assets/Sounds/Profiles, played through the sound manager on the object the
// sound belongs to; without a sound manager (bare board tests) nothing plays.
namespace Engine {
class GameObject;
}

class BoardSounds {
public:
    enum class Sound { VehicleTap, NoPath, Arrive, PassengerPop, Depart, TrayFull, Booster, Unlock };

    static void Play(Sound sound, Engine::GameObject& host);
};
