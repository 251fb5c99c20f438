#pragma once
// One passenger of a queue. Only the queue's front passenger boards: it
// walks to its vehicle, shrinks into it and counts as seated; the passenger
// who fills the last seat sends the vehicle away.
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Gameplay/BlockColor.h"

namespace Engine {
class Animator;
}

class GamePiece;
class PieceLine;

class LinePiece : public Engine::Component {
public:
    // The figure: state "Run", bool parameter "isMoving".
    Engine::Ref<Engine::Animator> _stickmanAnim;
    // The piece: states "LinePieceAppear" and "LinePieceTapped".
    Engine::Ref<Engine::Animator> _pieceAnim;
    // Seconds of the walk to a vehicle in normal boarding.
    float _moveSpeed = 1.0f;
    BlockColor thisColor = BlockColor::WHITE;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    // Reached its vehicle: counts as seated.
    bool inPlace = false;
    // Kept after boarding so that an undo can send the passenger back.
    Engine::Ref<PieceLine> _parentLine;
    Engine::Ref<Engine::GameObject> _underlayCell;
    Engine::Vector3 _lastPos{};
    bool _isMoving = false;

    void SetColor();
    // The slot marker stays with the queue when the passenger leaves it.
    void UnparentCell();
    void PlayAnim(std::string_view name);
    void RunAnim();
    // The boarding walk into `target`, after `delay` seconds give or take a
    // fifth; a pulled passenger (`booster`) walks in half a second.
    void MovePiece(GamePiece* target, float delay, bool booster);
    void ReturnPiece();

    // Where on the vehicle the walk ends before the passenger steps in.
    static constexpr Engine::Vector3 kDoorOffset{0, 0, 0.75f};
    static constexpr float kBoosterWalkTime = 0.5f;
    static constexpr float kEnterTime = 0.25f;
    static constexpr float kSeatWait = 0.1f;
    static constexpr float kReturnScaleTime = 0.5f;
    // The vehicle's bounce as each passenger arrives.
    static constexpr float kArrivalPunch = 0.2f;
    static constexpr float kArrivalPunchTime = 0.15f;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    // Looks along the way from the vehicle to the passenger.
    void Face(Engine::Vector3 vehiclePosition);
};
