#include "Game/Scripts/Gameplay/Player.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/PlayerPrefsManager.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/TrayCell.h"

using Engine::Transform;
using Engine::Vector3;

namespace {
// The search starts every cell at the largest 32-bit signed integer, as a float.
constexpr float kUnreached = 2147483648.0f;

bool Contains(const std::vector<GridCell*>& list, const GridCell* cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}
}  // namespace

void Player::Awake() { Instance = this; }

void Player::Start() { StartRoutine(IdleHint()); }

// ---------------------------------------------------------------- path search

float Player::CalculateDistance(Vector3 a, Vector3 b) {
    float dx = std::fabs(a.x - b.x);
    float dz = std::fabs(a.z - b.z);
    return 10.0f * std::fabs(dx - dz) + 14.0f * std::min(dx, dz);
}

GridCell* Player::GetLowestFcostCell(const std::vector<GridCell*>& gridCellList) {
    if (gridCellList.empty()) return nullptr;
    GridCell* lowest = gridCellList.front();
    for (GridCell* c : gridCellList)
        if (c->fCost < lowest->fCost) lowest = c;
    return lowest;
}

std::vector<GridCell*> Player::CalculatePath(GridCell* _endPoint) const {
    std::vector<GridCell*> path;
    for (GridCell* c = _endPoint; c; c = c->_cameFrom) path.push_back(c);
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<std::vector<GridCell*>> Player::FindPath(GridCell* _startCell, Transform* _endBase) {
    if (!_startCell) return std::nullopt;
    // World positions are worked out once per search: the cells of one grid
    // share a parent, so its matrix is computed once and each cell costs one
    // multiply. A cell met outside the playing list is placed when first seen.
    if (++searchStamp_ == 0) ++searchStamp_;
    const unsigned stamp = searchStamp_;
    const Transform* cachedParent = nullptr;
    Engine::Matrix4x4 parentMatrix;
    auto place = [&](GridCell* c) {
        Transform& t = c->transform();
        Transform* p = t.parent();
        if (!p) {
            c->_searchPosition = t.localPosition();
        } else {
            if (p != cachedParent) {
                parentMatrix = p->localToWorldMatrix();
                cachedParent = p;
            }
            c->_searchPosition = parentMatrix.MultiplyPoint(t.localPosition());
        }
        c->_searchStamp = stamp;
    };
    auto positionOf = [&](GridCell* c) -> Vector3 {
        if (c->_searchStamp != stamp) place(c);
        return c->_searchPosition;
    };
    const bool aimed = _endBase != nullptr;
    const Vector3 target = aimed ? _endBase->position() : Vector3{};
    auto estimate = [&](GridCell* c) { return aimed ? CalculateDistance(positionOf(c), target) : 0.0f; };

    _openList.clear();
    _openList.push_back(_startCell);
    _closedList.clear();
    for (const auto& ref : _playingCells) {
        GridCell* c = ref.Get();
        if (!c) continue;
        c->_cameFrom = nullptr;
        c->gCost = kUnreached;
        c->CalculateFCost();
        place(c);
    }
    // Also when the start lies outside the playing list, the path must end at it.
    _startCell->_cameFrom = nullptr;
    _startCell->gCost = 0;
    _startCell->hCost = estimate(_startCell);
    _startCell->CalculateFCost();

    while (!_openList.empty()) {
        GridCell* current = GetLowestFcostCell(_openList);
        if (current->_exitCell) return CalculatePath(current);
        _openList.erase(std::find(_openList.begin(), _openList.end(), current));
        _closedList.push_back(current);
        const Vector3 currentPos = positionOf(current);
        for (const auto& nref : current->_cellNeighbors) {
            GridCell* n = nref.Get();
            if (!n || Contains(_closedList, n)) continue;
            float tentative = current->gCost + CalculateDistance(currentPos, positionOf(n));
            if (tentative < n->gCost) {
                // An occupied or blocked cell gets its costs all the same; it
                // never enters the open list, so they are never read.
                n->_cameFrom = current;
                n->gCost = tentative;
                n->hCost = estimate(n);
                n->CalculateFCost();
                if (!Contains(_openList, n) && !n->_placedPiece && !n->_obstacle) _openList.push_back(n);
            }
        }
    }
    return std::nullopt;
}

void Player::ReCheckAllPaths() {
    for (size_t i = 0; i < _playingPieces.size(); ++i) {
        GamePiece* p = _playingPieces[i].Get();
        if (p && !p->removed) p->ReCheckPath();
    }
}

// ---------------------------------------------------------------- set-up

void Player::InitSet(int initCoins, int startTrayCells) {
    // Levels hand over no coins; only a change is written to the saved balance.
    if (initCoins != 0) PlayerPrefsManager::SetCoins(PlayerPrefsManager::Coins() + initCoins);
    if (BaseTray* tray = baseTray.Get()) {
        tray->_baseAmount = startTrayCells;
        tray->Init();
    }
    ActivateGame(true);
}

void Player::SetPlayingLines(const std::vector<Engine::Ref<PieceLine>>& levelLines) {
    _playingLines.clear();
    _playingLines = levelLines;
    for (const auto& line : _playingLines)
        if (line) line->_updateSpeed = _lineUpdateSpeed;
}

void Player::SetPlayingCells(const std::vector<Engine::Ref<GridCell>>& gridCells) {
    _playingCells.clear();
    _playingCells = gridCells;
    for (size_t i = 0; i < _playingCells.size(); ++i) {
        GridCell* c = _playingCells[i].Get();
        if (c && !c->_obstacle) c->CheckPiece();
    }
}

void Player::SetGamePieces(const std::vector<Engine::Ref<GamePiece>>& gamePieces) {
    _playingPieces.clear();
    _playingPieces = gamePieces;
}

void Player::Init(bool skipInvoke) {
    _isIdle = false;
    _idleCounter = 0;
    _blockTaps = false;
    canPress = true;
}

void Player::ActivateGame(bool active) {
    if (Engine::GameObject* g = _gameParent.Get()) g->SetActive(active);
}

void Player::LockInputs() {
    if (Engine::BoxCollider* blocker = _inputBlocker.Get()) blocker->SetEnabled(true);
}

void Player::UnLockInputs() {
    if (Engine::BoxCollider* blocker = _inputBlocker.Get()) blocker->SetEnabled(false);
}

BaseTray::BaseContent* Player::getFreeBase() const {
    BaseTray* tray = baseTray.Get();
    if (!tray) return nullptr;
    for (auto& slot : tray->baseContents)
        if (BaseTray::IsFree(slot)) return &slot;
    return nullptr;
}

// ---------------------------------------------------------------- frame

void Player::Update() {
    HandlePointer();
    if (canPress) _idleCounter += Engine::Time::deltaTime();
    if (_idleCounter > kIdleDelay && !_isIdle) _isIdle = true;
}

// ---------------------------------------------------------------- taps

GamePiece* Player::PieceUnderPointer(Engine::GameObject** hitObject) const {
    if (hitObject) *hitObject = nullptr;
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit)) return nullptr;
    if (hitObject) *hitObject = hit.gameObject();
    return hit.gameObject()->GetComponent<GamePiece>();
}

void Player::HandlePointer() {
    if (Engine::Input::GetMouseButtonDown(0) && !_blockTaps) {
        if (GamePiece* pressed = PieceUnderPointer()) {
            tempObject = pressed;
            // A full tray: the vehicle answers the press already.
            if (!canPress) pressed->PlayAnim("GamePieceNoPath");
        }
    }
    if (Engine::Input::GetMouseButtonUp(0) && tempObject && !_blockTaps) {
        HandleRelease();
        tempObject = nullptr;
    }
}

void Player::HandleRelease() {
    Engine::GameObject* hitObject = nullptr;
    GamePiece* hit = PieceUnderPointer(&hitObject);
    // A tap is a press and a release on the same vehicle.
    if (!hit || hitObject != &tempObject->gameObject() || hit->removed || !canPress) return;
    thisGamePiece = hit;
    GamePiece* partner = hit->_linkedPiece.Get();
    if (!partner) {
        BaseTray::BaseContent* slot = getFreeBase();
        if (slot && slot->baseTransform &&
            FindPath(hit->_placedOn.Get(), &slot->baseTransform->transform()))
            SendPiece(hit, *slot);
        else
            NoPathFeedback(hit);
    } else {
        SendPair(hit, partner);
    }
    ReCheckAllPaths();
}

void Player::SendPair(GamePiece* tapped, GamePiece* partner) {
    BaseTray* tray = baseTray.Get();
    if (!tray || tray->FreeTrayCells() < 2) {
        NoPathFeedback(tapped);
        partner->PlayAnim("GamePieceNoPath");
        return;
    }
    // The right-hand vehicle goes first (on equal x the tapped one).
    GamePiece* first = tapped;
    GamePiece* second = partner;
    if (partner->transform().position().x > tapped->transform().position().x) std::swap(first, second);
    thisGamePiece = first;
    // Both ways out are checked before either slot is taken, so a pair never
    // holds a base it cannot use.
    if (ColumnClear(first) && ColumnClear(second) && PairCanLeave(first, second)) {
        SendPiece(first, *getFreeBase());
        thisGamePiece = second;
        SendPiece(second, *getFreeBase());
        return;
    }
    HapticManager::Play(HapticTypes::Warning);
    first->PlayAnim("GamePieceNoPath");
    second->PlayAnim("GamePieceNoPath");
}

bool Player::PairCanLeave(GamePiece* first, GamePiece* second) {
    BaseTray::BaseContent* firstSlot = nullptr;
    BaseTray::BaseContent* secondSlot = nullptr;
    for (auto& slot : baseTray->baseContents) {
        if (!BaseTray::IsFree(slot)) continue;
        (firstSlot ? secondSlot : firstSlot) = &slot;
        if (secondSlot) break;
    }
    if (!firstSlot || !secondSlot) return false;
    GridCell* firstCell = first->_placedOn.Get();
    if (!FindPath(firstCell, &firstSlot->baseTransform->transform())) return false;
    // The second searches once the first has left: its cell is free then,
    // unless a tunnel puts its next vehicle there.
    bool freed = firstCell && !(firstCell->_tunnel && !firstCell->_tunnelPieces.empty());
    Engine::Ref<GamePiece> standing = firstCell ? firstCell->_placedPiece : nullptr;
    if (freed) firstCell->_placedPiece = nullptr;
    bool ok = FindPath(second->_placedOn.Get(), &secondSlot->baseTransform->transform()).has_value();
    if (freed) firstCell->_placedPiece = standing;
    return ok;
}

bool Player::ColumnClear(GamePiece* piece) const {
    const auto hits = Engine::Physics::BoxCastAll(piece->transform().position(), kColumnHalfExtents, {1, 1, 1});
    for (const auto& hit : hits) {
        GridCell* cell = hit.gameObject()->GetComponent<GridCell>();
        if (cell && cell != piece->_placedOn.Get() && cell->_placedPiece) return false;
    }
    return true;
}

void Player::SendPiece(GamePiece* piece, BaseTray::BaseContent& slot) {
    baseTray->GamePiecesList.emplace_back(piece);
    slot.contentTransform = piece;
    Engine::Transform* base = &slot.baseTransform->transform();
    piece->setTarget(FindPath(piece->_placedOn.Get(), base), base, _entryPoints);
    _isIdle = false;
    _idleCounter = 0;
}

void Player::NoPathFeedback(GamePiece* piece) {
    HapticManager::Play(HapticTypes::Warning);
    piece->PlayAnim("GamePieceNoPath");
}

Engine::Routine Player::IdleHint() {
    for (;;) {
        if (_isIdle) {
            ShakeRandomPiece();
            co_await Engine::WaitForSeconds{static_cast<float>(Engine::Random::Range(4, 6))};
        }
        co_await Engine::WaitForFrame{};
    }
}

void Player::ShakeRandomPiece() {
    if (_playingCells.size() < 2) return;
    int i = Engine::Random::Range(0, static_cast<int>(_playingCells.size()));
    if (GridCell* c = _playingCells[i].Get()) c->ShakeTopPiece();
}
