/*
 * Runs one queue of passengers and feeds its front into matching vehicles on the tray.
 * CheckFirstPiece looks for a vehicle with room, SendToVehicle moves the passenger from the
 * queue's list to the vehicle's and starts its walk, and UpdateLine slides the rest forward. The
 * end of that slide triggers the boarding check again, which keeps the queue flowing without
 * polling. Only the first _length passengers are shown while they wait.
 */
#include "Game/Scripts/Gameplay/PieceLine.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/Player.h"

// Slots run along local z from the front at 0: with a spacing of 0.5, slot 3 lies at z = 1.5.
Engine::Vector3 PieceLine::Slot(int i) const { return {0, 0, _spacing * static_cast<float>(i)}; }

bool PieceLine::Matches(const LinePiece& passenger, const GamePiece& vehicle) {
    return BoardRules::Matches(passenger.thisColor, vehicle.thisColor,
                               vehicle._twoColors ? std::optional(vehicle.secondColor) : std::nullopt);
}

void PieceLine::Start() {
    _linedPieces.clear();
    // The order of the children is the order of the queue, so the first child with a LinePiece
    // boards first.
    for (const auto& child : gameObject().children()) {
        LinePiece* p = child->GetComponent<LinePiece>();
        if (!p) continue;
        _linedPieces.emplace_back(p);
        p->_parentLine = this;
    }
    for (const auto& p : _linedPieces) p->gameObject().SetActive(false);
    for (int i = 0; i < _length && i < static_cast<int>(_linedPieces.size()); ++i) {
        LinePiece* p = _linedPieces[i].Get();
        if (!p) continue;
        p->transform().SetLocalPosition(Slot(i));
        p->gameObject().SetActive(true);
        p->PlayAnim("LinePieceAppear");
        p->UnparentCell();
    }
}

void PieceLine::UpdateLine() {
    const int count = static_cast<int>(_linedPieces.size());
    // The passenger entering the last visible slot is shown there at once.
    if (_length >= 1 && count >= _length)
        if (LinePiece* p = _linedPieces[_length - 1].Get(); p && !p->gameObject().activeSelf()) {
            p->transform().SetLocalPosition(Slot(_length - 1));
            p->gameObject().SetActive(true);
            p->PlayAnim("LinePieceAppear");
        }
    // Once the queue has moved up, the boarding rules run again (one call an advance).
    bool watched = false;
    for (int i = 0; i < _length && i < count; ++i) {
        LinePiece* p = _linedPieces[i].Get();
        if (!p) continue;
        Engine::Tween move =
            Engine::TransformTweens::MoveLocal(p->transform(), Slot(i), _updateSpeed).SetEase(Engine::Ease::Linear);
        // The slides all last _updateSpeed, so the first one stands for the whole advance. An
        // empty queue starts none and triggers no further check.
        if (watched) continue;
        watched = true;
        ++_advancing;
        move.OnComplete([this] {
            // Lowered before the check, since the check may send the next passenger and start a
            // slide that counts itself again.
            --_advancing;
            if (Player* player = Player::Instance.Get())
                player->CheckLines();
            else
                CheckFirstPiece(0);
        });
    }
    for (int i = _length; i < count; ++i)
        if (LinePiece* p = _linedPieces[i].Get()) p->gameObject().SetActive(false);
}

void PieceLine::SendToVehicle(LinePiece* passenger, GamePiece* vehicle, float delay) {
    auto at = std::find_if(_linedPieces.begin(), _linedPieces.end(),
                           [passenger](const Engine::Ref<LinePiece>& p) { return p.Get() == passenger; });
    if (at != _linedPieces.end()) _linedPieces.erase(at);
    // The seat is taken now, before the walk, so _contains cannot run past the capacity: at 2 of 3
    // this makes 3, and CheckFirstPiece refuses the next passenger.
    vehicle->_containedPieces.emplace_back(passenger);
    if (!passenger->gameObject().activeSelf()) {
        // A passenger still hidden starts one place behind the last visible slot: with a _length
        // of 5, that is slot 5.
        passenger->transform().SetLocalPosition(Slot(_length));
        passenger->gameObject().SetActive(true);
        passenger->PlayAnim("LinePieceAppear");
    }
    passenger->MovePiece(vehicle, delay, false);
}

void PieceLine::CheckFirstPiece(float passDelay) {
    BaseTray* tray = BaseTray::Instance.Get();
    if (!tray) return;
    // Each vehicle gets at most one passenger per call. The front is read afresh for each, so two
    // matching vehicles can take the first two passengers in one call.
    for (GamePiece* v : tray->CheckContents()) {
        if (_linedPieces.empty()) continue;
        LinePiece* front = _linedPieces.front().Get();
        if (!front || !Matches(*front, *v)) continue;
        if (v->_contains() >= v->_capacity || !v->onBase) continue;
        SendToVehicle(front, v, passDelay);
        UpdateLine();
    }
}

bool PieceLine::NoMatchingPiece() const {
    BaseTray* tray = BaseTray::Instance.Get();
    if (!tray || _linedPieces.empty()) return true;
    const LinePiece* front = _linedPieces.front().Get();
    bool none = true;
    // These are the conditions CheckFirstPiece boards by; a change to one must be made in the
    // other, or this answer will disagree with what boards.
    for (GamePiece* v : tray->CheckContents())
        if (front && Matches(*front, *v) && v->_contains() < v->_capacity && v->onBase) none = false;
    return none;
}
