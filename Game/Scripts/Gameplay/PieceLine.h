#pragma once
// One passenger queue, front first; slot i sits at local (0, 0, _spacing * i).
// The first _length passengers stand in their slots, the rest wait hidden;
// when the front one boards, the queue moves up.
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class GamePiece;
class LinePiece;

class PieceLine : public Engine::Component {
public:
    std::vector<Engine::Ref<LinePiece>> _linedPieces;
    float _spacing = 1.0f;
    // Visible slots; passengers beyond them wait hidden.
    int _length = 4;
    float _updateSpeed = 1.0f;

    // One turn of this queue on its own: the front passenger boards each
    // candidate it matches, at most one passenger a candidate; each later
    // candidate sees the new front. The board boards through
    // Player::CheckLines, which gives every queue its turns in order.
    void CheckFirstPiece(float passDelay);
    // False only when the front passenger could board a parked candidate now.
    bool NoMatchingPiece() const;
    void UpdateLine();
    // `passenger` leaves the queue for a seat in `vehicle` and walks over
    // after `delay` seconds; one waiting out of sight steps in just behind the
    // last visible slot first. The caller moves the queue up (UpdateLine).
    void SendToVehicle(LinePiece* passenger, GamePiece* vehicle, float delay);
    // The queue is moving up a slot: boarding goes on when it has.
    bool Advancing() const { return _advancing > 0; }

    // A passenger boards a vehicle of its colour, or of the vehicle's second
    // colour when it has two.
    static bool Matches(const LinePiece& passenger, const GamePiece& vehicle);

protected:
    void Start() override;

private:
    Engine::Vector3 Slot(int i) const;

    int _advancing = 0;
};
