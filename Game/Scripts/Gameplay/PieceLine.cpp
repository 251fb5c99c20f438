#include "Game/Scripts/Gameplay/PieceLine.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/LinePiece.h"

Engine::Vector3 PieceLine::Slot(int i) const { return {0, 0, _spacing * static_cast<float>(i)}; }

bool PieceLine::Matches(const LinePiece& passenger, const GamePiece& vehicle) {
    return passenger.thisColor == vehicle.thisColor || (vehicle._twoColors && passenger.thisColor == vehicle.secondColor);
}

void PieceLine::Start() {
    _linedPieces.clear();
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
    for (int i = 0; i < _length && i < count; ++i) {
        LinePiece* p = _linedPieces[i].Get();
        if (!p) continue;
        Engine::TransformTweens::MoveLocal(p->transform(), Slot(i), _updateSpeed)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] { CheckFirstPiece(0); });
    }
    for (int i = _length; i < count; ++i)
        if (LinePiece* p = _linedPieces[i].Get()) p->gameObject().SetActive(false);
}

void PieceLine::CheckFirstPiece(float passDelay) {
    BaseTray* tray = BaseTray::Instance.Get();
    if (!tray) return;
    for (GamePiece* v : tray->CheckContents()) {
        if (_linedPieces.empty()) continue;
        LinePiece* front = _linedPieces.front().Get();
        if (!front || !Matches(*front, *v)) continue;
        if (v->_contains() >= v->_capacity || !v->onBase) continue;
        v->_containedPieces.emplace_back(front);
        front->MovePiece(v, passDelay, false);
        _linedPieces.erase(_linedPieces.begin());
        UpdateLine();
    }
}

bool PieceLine::NoMatchingPiece() const {
    BaseTray* tray = BaseTray::Instance.Get();
    if (!tray || _linedPieces.empty()) return true;
    const LinePiece* front = _linedPieces.front().Get();
    bool none = true;
    for (GamePiece* v : tray->CheckContents())
        if (front && Matches(*front, *v) && v->_contains() < v->_capacity && v->onBase) none = false;
    return none;
}
