/*
 * Keeps a board cell and the vehicle on it in step: CheckPiece and NextTunnelPiece set both the
 * cell's _placedPiece and the vehicle's _placedOn. Start first shows the models the flags ask for,
 * then folds the waiting tunnel vehicles away. NextTunnelPiece takes vehicles from the front of
 * the queue and RevertTunnelPiece puts one back there. Breaking a cell turns it into an obstacle
 * and has the player check all paths again.
 */
#include "Game/Scripts/Gameplay/GridCell.h"

#include <string>

#include "Engine/Animation/Animation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TransformTweens.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/Player.h"

void GridCell::Start() {
    UpdateCell();
    if (_tunnel) {
        for (const auto& p : _tunnelPieces) {
            if (!p) continue;
            // This is the pose NextTunnelPiece starts from: it activates the vehicle, then slides
            // and grows it out to local zero and full scale.
            p->transform().SetLocalPosition(kTunnelPosition);
            p->transform().SetLocalScale(Engine::Vector3::zero());
            p->gameObject().SetActive(false);
        }
        UpdateTunnelAmount();
    }
}

void GridCell::UpdateCell() {
    if (_breakingModel) _breakingModel->SetActive(_breaking);
    if (_obstacleModel) _obstacleModel->SetActive(_obstacle);
    if (_tunnelModel) _tunnelModel->SetActive(_tunnel);
    if (_meshRenderer) _meshRenderer->SetEnabled(!_obstacle);
}

void GridCell::BreakCell() {
    // Read before the flag goes up, so breaking a cell that is already an obstacle repeats the
    // animation and the path check but does not raise CellBroken again.
    const bool first = !_obstacle;
    _obstacle = true;
    if (_breakAnim) _breakAnim->Play();
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (Player* player = Player::Instance.Get()) player->ReCheckAllPaths();
    if (first) BoardEvents::CellBroken.Raise();
}

void GridCell::OnBodyExit(Engine::GameObject& body) {
    // Breaking cells break from the drives whose paths cross them
    // (GamePiece::BreakPassedCells), not from whatever body brushes them.
    if (_exitCell)
        if (GamePiece* piece = body.GetComponent<GamePiece>())
            if (piece->_linkedPiece) piece->BreakBond();
}

void GridCell::ClearCell() {
    GamePiece* piece = _placedPiece.Get();
    if (!piece) return;
    Engine::Destroy(&piece->gameObject());
    _placedPiece = nullptr;
}

void GridCell::CheckPiece() {
    Engine::Transform& t = transform();
    Engine::RaycastHit hit;
    // If the object hit carries no GamePiece, the cell keeps whatever _placedPiece it had.
    if (!Engine::Physics::Raycast(Engine::Ray(t.position(), t.up()), kSeatRayLength, hit)) return;
    GamePiece* piece = hit.gameObject()->GetComponent<GamePiece>();
    if (!piece) return;
    _placedPiece = piece;
    piece->_placedOn = this;
    // Parenting comes first, because the local position and scale set next are relative to the new
    // parent.
    piece->transform().SetParent(&t, false);
    piece->transform().SetLocalPosition(Engine::Vector3::zero());
    piece->transform().SetLocalScale(Engine::Vector3::one());
    // No search runs here: only the vehicles on exits start outlined, and the
    // first refresh after a tap puts the others right.
    if (_exitCell)
        piece->EnableOutline();
    else
        piece->DisableOutline();
}

void GridCell::UpdateTunnelAmount() {
    if (Engine::TextLabel* label = _tunnelAmount.Get())
        label->text = _tunnelPieces.empty() ? std::string() : std::to_string(_tunnelPieces.size());
}

void GridCell::NextTunnelPiece() {
    if (_tunnelPieces.empty()) {
        _placedPiece = nullptr;
        return;
    }
    GamePiece* next = _tunnelPieces.front().Get();
    // The entry goes even if its reference is dead; the call then leaves the cell empty and the
    // count one lower.
    _tunnelPieces.erase(_tunnelPieces.begin());
    _placedPiece = next;
    if (next) {
        next->_placedOn = this;
        next->gameObject().SetActive(true);
        // The slide and the growth count as one motion. Both last kTunnelMoveTime, so the callback
        // on the growth alone ends it.
        ++next->_motions;
        Engine::Ref<GamePiece> out = next;
        Engine::TransformTweens::MoveLocal(next->transform(), Engine::Vector3::zero(), kTunnelMoveTime);
        Engine::TransformTweens::Scale(next->transform(), Engine::Vector3::one(), kTunnelMoveTime).OnComplete([out] {
            if (out) out->EndMotion();
        });
    }
    UpdateTunnelAmount();
}

void GridCell::RevertTunnelPiece() {
    GamePiece* back = _placedPiece.Get();
    if (!back) return;
    // Back at the front, so the next NextTunnelPiece releases this same vehicle. With two waiting,
    // the label goes from 2 to 3.
    _tunnelPieces.insert(_tunnelPieces.begin(), back);
    // It stays active; scale 0 hides it.
    Engine::TransformTweens::MoveLocal(back->transform(), kTunnelPosition, kTunnelMoveTime);
    Engine::TransformTweens::Scale(back->transform(), Engine::Vector3::zero(), kTunnelMoveTime);
    UpdateTunnelAmount();
    _placedPiece = nullptr;
}

void GridCell::OnTriggerExit(Engine::BoxCollider& other) { OnBodyExit(other.gameObject()); }
