#pragma once
// One passenger of a queue.
#include <memory>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Gameplay/GamePiece.h"

namespace Engine {
class Animator;
}

class PieceLine;

class LinePiece : public Engine::Component {
public:
    // The figure: state "Run", bool parameter "isMoving".
    Engine::Ref<Engine::Animator> _stickmanAnim;
    // The piece: states "LinePieceAppear" and "LinePieceTapped".
    Engine::Ref<Engine::Animator> _pieceAnim;
    float _moveSpeed = 1.0f;
    GamePiece::BlockColor thisColor = GamePiece::BlockColor::WHITE;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    // Reached its vehicle: counts as seated.
    bool inPlace = false;
    // Kept after boarding so that an undo can send the passenger back.
    Engine::Ref<PieceLine> _parentLine;
    Engine::Ref<Engine::GameObject> _underlayCell;
    Engine::Vector3 _lastPos{};
    bool _isMoving = false;
};
