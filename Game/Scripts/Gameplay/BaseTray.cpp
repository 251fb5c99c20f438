/*
 * Tracks which tray slots are taken and derives the rest from that: whether taps are allowed,
 * which vehicles may board, and the last-base warning. Init refreshes the locks and counts the
 * unlocked bases into _baseAmount, which the fill check, the warning and the row layout all read.
 * Each frame Update recomputes the fill, then watches for the moment one base is left. Nothing
 * here puts a vehicle into a slot; these methods only read slots or empty them.
 */
#include "Game/Scripts/Gameplay/BaseTray.h"

#include <algorithm>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"
#include "Game/Scripts/Gameplay/BoardHaptics.h"
#include "Game/Scripts/Gameplay/BoardSounds.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"

using Engine::Vector3;

namespace {
// The renderer on the first child of a base: its pad.
Engine::MeshRenderer* PadOf(Engine::GameObject* base) {
    if (!base || base->children().empty()) return nullptr;
    return base->children().front()->GetComponent<Engine::MeshRenderer>();
}

// A tween of the pad's own material colour (the other bases keep theirs).
Engine::Tween TintPad(Engine::MeshRenderer* pad, Engine::Color to, float duration) {
    // The lambdas hold a Ref rather than the raw pointer, so a tween that outlives its pad reads
    // white and writes nothing. The pad passed in must not be null, because SetTarget dereferences
    // it at once.
    Engine::Ref<Engine::MeshRenderer> ref = pad;
    return Engine::Tweens::To([ref] { return ref ? ref->material().color : Engine::Color::white(); },
                              [ref](Engine::Color c) {
                                  if (ref) ref->material().color = c;
                              },
                              to, duration)
        .SetTarget(&pad->gameObject());
}
}  // namespace

void BaseTray::Awake() { Instance = this; }

// The pulse's completion callback captures this, so the sequence must not outlive the tray.
void BaseTray::OnDestroy() { pulse_.Kill(); }

void BaseTray::Init() {
    for (const auto& base : _allBases)
        if (base) base->UpdateCell();
    _lastCell = nullptr;
    lastBaseWarned_ = false;
    // Comes after the UpdateCell calls because the count depends on each base's lock.
    UpdateBaseLocks();
}

void BaseTray::UpdateBaseLocks() {
    int unlocked = 0;
    for (const auto& base : _allBases)
        if (base && !base->_locked) ++unlocked;
    _baseAmount = unlocked;
}

void BaseTray::Update() {
    CheckFill();
    WatchLastBase();
}

void BaseTray::WatchLastBase() {
    // One usable base left: the last pad pulses warm, with an "uh-oh" and a
    // warning tick as the tray gets there.
    const bool oneLeft = _baseAmount > 1 && _baseAmount - OccupiedTrayCells() == 1;
    // Acts only on a change, so the sound, haptic and event come once per approach. With four
    // usable bases, three taken gives 4 - 3 = 1 and warns; a fourth vehicle or a departure clears
    // the flag, and the next approach warns again. A tray with a single usable base never warns.
    if (oneLeft == lastBaseWarned_) return;
    lastBaseWarned_ = oneLeft;
    // When the warning ends, the existing cell is kept so that CheckLastCell can bring that same
    // base back to its normal size and colour.
    if (!_lastCell || oneLeft) SetLastCell();
    CheckLastCell();
    if (!oneLeft) return;
    BoardSounds::Play(BoardSounds::Sound::TrayFull, gameObject());
    BoardHaptics::Play(HapticTypes::Warning);
    BoardEvents::LastBaseLeft.Raise();
}

void BaseTray::CheckFill() {
    bool filled = true;
    // Only the usable slots are looked at. With no usable base the loop never runs, the tray
    // counts as filled and taps stay off.
    for (int i = 0; i < _baseAmount && i < static_cast<int>(baseContents.size()); ++i)
        filled = filled && baseContents[i].contentTransform;
    // Fewer slots than usable bases: the missing ones count as free.
    if (_baseAmount > static_cast<int>(baseContents.size())) filled = false;
    isFilled = filled;
    // Overwrites canPress on every check, so a value set elsewhere lasts only until the next
    // frame's Update.
    if (Player* player = Player::Instance.Get()) player->canPress = !isFilled;
}

bool BaseTray::CheckTrayFill() {
    // Recomputes first, so a caller sees slots changed since the last Update.
    CheckFill();
    return isFilled;
}

bool BaseTray::IsFree(const BaseContent& slot) {
    return slot.baseTransform && !slot.baseTransform->_locked && !slot.contentTransform;
}

int BaseTray::OccupiedTrayCells() const {
    int n = 0;
    for (const auto& slot : baseContents) n += slot.contentTransform ? 1 : 0;
    return n;
}

int BaseTray::FreeTrayCells() const {
    int n = 0;
    for (const auto& slot : baseContents) n += IsFree(slot) ? 1 : 0;
    return n;
}

int BaseTray::FrozenTrayCells() const {
    int n = 0;
    for (const auto& slot : baseContents) n += slot.frozen ? 1 : 0;
    return n;
}

bool BaseTray::NoFullPieces() const {
    for (const auto& slot : baseContents) {
        const GamePiece* p = slot.contentTransform.Get();
        if (p && (!p->onBase || p->_contains() == p->_capacity)) return false;
    }
    return true;
}

std::vector<BoardRules::TraySlot> BaseTray::Snapshot() const {
    std::vector<BoardRules::TraySlot> slots(baseContents.size());
    for (size_t i = 0; i < baseContents.size(); ++i) {
        const GamePiece* p = baseContents[i].contentTransform.Get();
        // An empty slot keeps its default entry, so positions match baseContents; CheckContents
        // relies on this to turn an index back into a vehicle.
        if (!p) continue;
        BoardRules::TraySlot& s = slots[i];
        s.vehicle = static_cast<int>(i);
        s.color = p->thisColor;
        if (p->_twoColors) s.second = p->secondColor;
        s.capacity = p->_capacity;
        s.contains = p->_contains();
        s.parked = p->onBase;
    }
    return slots;
}

std::vector<GamePiece*> BaseTray::CheckContents() const {
    std::vector<GamePiece*> best;
    for (int i : BoardRules::Candidates(Snapshot())) best.push_back(baseContents[i].contentTransform.Get());
    return best;
}

void BaseTray::FreeSlotOf(GamePiece* piece) {
    for (auto& slot : baseContents) {
        if (slot.contentTransform.Get() != piece) continue;
        slot.contentTransform = nullptr;
        break;
    }
    // Also sweeps out entries whose vehicle no longer exists.
    std::erase_if(GamePiecesList, [piece](const Engine::Ref<GamePiece>& p) { return p.Get() == piece || !p; });
}

void BaseTray::RemoveFull(GamePiece* removePiece) { FreeSlotOf(removePiece); }

void BaseTray::RevertPiece(GamePiece* removePiece) { FreeSlotOf(removePiece); }

void BaseTray::ClearAll() {
    for (auto& slot : baseContents) {
        if (GamePiece* p = slot.contentTransform.Get()) Engine::Destroy(&p->gameObject());
        slot.frozen = false;
        slot.contentTransform = nullptr;
    }
    GamePiecesList.clear();
}

void BaseTray::ClearAllBooster() {
    Player* player = Player::Instance.Get();
    for (auto& slot : baseContents) {
        if (GamePiece* p = slot.contentTransform.Get()) {
            if (player)
                std::erase_if(player->_playingPieces, [p](const Engine::Ref<GamePiece>& q) { return q.Get() == p; });
            p->gameObject().SetActive(false);
        }
        slot.frozen = false;
        slot.contentTransform = nullptr;
    }
    GamePiecesList.clear();
}

void BaseTray::SetLastCell() {
    if (!_allBases.empty() && _allBases.front())
        if (Engine::MeshRenderer* pad = PadOf(&_allBases.front()->gameObject())) cellInitColor = pad->material().color;
    // The previous cell fades back before _lastCell is reassigned; afterwards its pad could no
    // longer be reached from here.
    if (Engine::MeshRenderer* pad = PadOf(_lastCell.Get())) TintPad(pad, cellInitColor, 1.0f);
    // Unlocked bases come first, so four usable ones give index 3. This is a fixed position in the
    // row, whichever base is actually free.
    const int last = _baseAmount - 1;
    _lastCell = last >= 0 && last < static_cast<int>(_allBases.size()) && _allBases[last]
                    ? &_allBases[last]->gameObject()
                    : nullptr;
}

void BaseTray::CheckLastCell() {
    Engine::GameObject* last = _lastCell.Get();
    if (!last) return;
    Engine::MeshRenderer* pad = PadOf(last);
    const bool repeat = _baseAmount == OccupiedTrayCells() + 1;
    // The old pulse has to stop first, or two sequences would tint the same pad.
    pulse_.Kill();
    pulse_ = Engine::Sequence::Create();
    if (repeat) {
        // The growth is separate from the pulse: the base swells by 5 percent once and stays so
        // until a later call takes the other branch.
        Engine::TransformTweens::Scale(last->transform(), _baseSize * 1.05f, 0.5f);
        if (pad) pulse_.Append(TintPad(pad, kWarningColor, 1.0f));
    } else {
        Engine::TransformTweens::Scale(last->transform(), _baseSize, 0.5f);
    }
    if (pad) pulse_.Append(TintPad(pad, cellInitColor, 1.0f));
    pulse_.SetTarget(last);
    // Each finished run checks the tray again: while one base is still left the pulse repeats,
    // otherwise it ends after having faded back to the resting colour.
    pulse_.OnComplete([this] {
        if (_baseAmount == OccupiedTrayCells() + 1)
            pulse_.Restart();
        else
            pulse_.Kill();
    });
}

void BaseTray::UpdateTrayVisual() {
    for (int i = 0; i < static_cast<int>(_allBases.size()); ++i) {
        TrayCell* base = _allBases[i].Get();
        if (!base) continue;
        base->transform().SetLocalScale(Vector3::one() * _baseSize);
        // Locked bases are scaled but keep their position and active state.
        if (i >= _baseAmount) continue;
        base->gameObject().SetActive(true);
        // Centres the row on zero. With four bases and a spacing of 2, the first gets 1 + 2 * (0 -
        // 2) = -3, and the others -1, 1 and 3.
        const float x = _baseSpacing * 0.5f + _baseSpacing * (static_cast<float>(i) - _baseAmount * 0.5f);
        base->transform().SetLocalPosition({x, 0, 0});
    }
}
