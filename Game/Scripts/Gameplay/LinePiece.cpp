/*
 * Takes one passenger from its queue into a vehicle. MovePiece builds a single sequence: a wait,
 * the walk to the door, a shrinking step inside, a short pause and a closing callback. The end of
 * the walk marks the passenger as seated; the closing callback hides it, sends a full vehicle away
 * and has the player check the queues again. Separately, Update compares the position with the one
 * LateUpdate stored to switch the running animation.
 */
#include "Game/Scripts/Gameplay/LinePiece.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Random.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Gameplay/BoardHaptics.h"
#include "Game/Scripts/Gameplay/BoardSounds.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/PointerHit.h"

using Engine::Vector3;

namespace {
// Moved at all since the last frame (below this it is standing still).
constexpr float kStillSqr = 9.9999994e-11f;
}  // namespace

void LinePiece::SetColor() {
    Engine::MeshRenderer* r = meshRenderer.Get();
    const int i = static_cast<int>(thisColor);
    // A colour without a material leaves the paint as it is: with five materials, values 0 to 4
    // are accepted.
    if (!r || i < 0 || i >= static_cast<int>(materials.size())) return;
    // Only the paint changes; the figure's other materials (eyes) stay.
    std::vector<Engine::MaterialPtr> set = r->sharedMaterials();
    if (set.empty())
        set.push_back(materials[i]);
    else
        set[0] = materials[i];
    r->SetSharedMaterials(std::move(set));
}

void LinePiece::UnparentCell() {
    Engine::GameObject* cell = _underlayCell.Get();
    if (!cell) return;
    cell->SetActive(true);
    // The world position is kept, so the marker stays where it lies instead of jumping to the
    // line's origin.
    if (PieceLine* line = _parentLine.Get()) cell->transform().SetParent(&line->transform(), true);
}

void LinePiece::PlayAnim(std::string_view name) {
    if (Engine::Animator* a = _pieceAnim.Get()) a->Play(name, 0);
}

void LinePiece::RunAnim() {
    if (Engine::Animator* a = _stickmanAnim.Get()) a->Play("Run", 0);
}

void LinePiece::Face(Vector3 vehiclePosition) {
    const Vector3 along = transform().position() - vehiclePosition;
    // A passenger standing on the vehicle's position gives no direction to look in, so it keeps
    // its rotation. From z = 3 with the vehicle at z = 1, it faces +z, away from the vehicle.
    if (along.SqrMagnitude() > 1e-10f) transform().SetRotation(Engine::Quaternion::LookRotation(along, Vector3::up()));
}

void LinePiece::MovePiece(GamePiece* target, float delay, bool booster) {
    if (!target) return;
    Engine::Ref<GamePiece> vehicle = target;
    // Where the vehicle stands now: it is parked and does not move on.
    const Vector3 at = target->transform().position();
    // A delay of 0.5 becomes 0.4 to 0.6 seconds, so passengers sent together do not walk in
    // lockstep; a delay of 0 stays 0.
    const float start = delay * Engine::Random::Range(0.8f, 1.2f);

    Engine::Tween walk =
        Engine::TransformTweens::Move(transform(), at + kDoorOffset, booster ? kBoosterWalkTime : _moveSpeed)
            .SetEase(Engine::Ease::Linear)
            .OnUpdate([vehicle] {
                // Set on every update of the walk and not just once, because the closing callback
                // of an earlier passenger clears the flag while this one may still be walking.
                if (vehicle) vehicle->_boarding = true;
            })
            .OnComplete([this, vehicle, at] {
                BoardHaptics::Play(HapticTypes::Selection);
                Face(at);
                inPlace = true;
                GamePiece* v = vehicle.Get();
                if (!v) return;
                v->UpdatePieceText();
                // A bounce still running from the passenger before ends first.
                Engine::Tweens::Kill(&v->gameObject(), true);
                Engine::TransformTweens::PunchScale(v->transform(), Vector3::one() * kArrivalPunch, kArrivalPunchTime, 0,
                                                    0.0f);
            });

    // With no delay, a pulled passenger takes 0.5 + 0.25 + 0.1 = 0.85 seconds from start to
    // closing callback.
    Engine::Sequence s = Engine::Sequence::Create();
    s.AppendInterval(start);
    s.AppendCallback([this, at] { Face(at); });
    s.Append(walk);
    s.Append(Engine::TransformTweens::Move(transform(), at, kEnterTime).SetEase(Engine::Ease::Linear));
    // Joined, not appended, so the passenger shrinks while it steps in and both end after
    // kEnterTime.
    s.Join(Engine::TransformTweens::Scale(transform(), 0.0f, kEnterTime).SetEase(Engine::Ease::InBack, 2.0f));
    s.AppendInterval(kSeatWait);
    s.AppendCallback([this, vehicle] {
        GamePiece* v = vehicle.Get();
        if (v) v->transform().SetLocalScale(Vector3::one());
        if (v) BoardSounds::Play(BoardSounds::Sound::PassengerPop, v->gameObject());
        gameObject().SetActive(false);
        // PiecesInside is compared here, not _contains, which already includes passengers still on
        // their way; using that would let the vehicle leave without them.
        if (v && v->_capacity == v->PiecesInside() && v->onBase) v->RemovePiece();
        if (v) v->_boarding = false;
        if (Player* p = Player::Instance.Get()) p->CheckLines();
    });
    s.SetTarget(static_cast<const Engine::Object*>(this));
}

void LinePiece::ReturnPiece() {
    Engine::TransformTweens::Move(transform(), Vector3::zero(), _moveSpeed).SetEase(Engine::Ease::Linear);
}

void LinePiece::Update() {
    const bool moving = (transform().position() - _lastPos).SqrMagnitude() >= kStillSqr;
    // The animator is told only when the state flips, not every frame.
    if (moving != _isMoving) {
        _isMoving = moving;
        if (Engine::Animator* a = _stickmanAnim.Get()) a->SetBool("isMoving", moving);
    }
    if (PointerHit::Pressed() == &gameObject()) PlayAnim("LinePieceTapped");
}

void LinePiece::LateUpdate() { _lastPos = transform().position(); }
