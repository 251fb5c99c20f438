#pragma once
// The board's sound effects: a tapped vehicle's blip, the bump of one that
// cannot move, the thunk of parking, the pop of a passenger taking a seat
// and the whoosh of a full vehicle leaving. Each is a sound profile under
// assets/Sounds/Profiles, played through the sound manager on the object the
// sound belongs to; without a sound manager (bare board tests) nothing plays.
namespace Engine {
class GameObject;
}

class BoardSounds {
public:
    enum class Sound { VehicleTap, NoPath, Arrive, PassengerPop, Depart };

    static void Play(Sound sound, Engine::GameObject& host);
};
