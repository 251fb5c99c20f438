#include "Game/Scripts/Gameplay/GridCell.h"

#include <string>

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/Player.h"

void GridCell::Start() {
    UpdateCell();
    if (_tunnel) {
        for (const auto& p : _tunnelPieces) {
            if (!p) continue;
            p->transform().SetLocalPosition(kTunnelPosition);
            p->transform().SetLocalScale(Engine::Vector3::zero());
            p->gameObject().SetActive(false);
        }
    }
}

void GridCell::UpdateCell() {
    if (_breakingModel) _breakingModel->SetActive(_breaking);
    if (_obstacleModel) _obstacleModel->SetActive(_obstacle);
    if (_tunnelModel) _tunnelModel->SetActive(_tunnel);
    if (_meshRenderer) _meshRenderer->SetEnabled(!_obstacle);
}

void GridCell::BreakCell() {
    _obstacle = true;
    if (_breakAnim) _breakAnim->Play();
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (Player* player = Player::Instance.Get()) player->ReCheckAllPaths();
}

void GridCell::OnBodyExit(Engine::GameObject& body) {
    // Every exit breaks it again, which changes nothing but the refresh.
    if (_breaking) BreakCell();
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
