/*
 * Runs one vehicle on the board: its look, its outline, and its moves from cell to base, back
 * again, across to another cell or away. A send lights up the neighbours, gives up the cell and
 * starts a tween, whose completion marks the vehicle as parked and has the player check the lines.
 * `removed` blocks a second send or swap from the moment the cell is left, `onBase` holds while it
 * is parked, and `_motions` counts the drives, flights and hops under way. RevertToCell undoes a
 * send from the cells remembered in LeaveCell.
 */
#include "Game/Scripts/Gameplay/GamePiece.h"

#include <algorithm>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextLabel.h"
#include "Engine/Time/Random.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenPath.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/BoardEvents.h"
#include "Game/Scripts/Gameplay/BoardHaptics.h"
#include "Game/Scripts/Gameplay/BoardRules.h"
#include "Game/Scripts/Gameplay/BoardSounds.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/LinePiece.h"
#include "Game/Scripts/Gameplay/PieceLine.h"
#include "Game/Scripts/Gameplay/Player.h"

using Engine::Vector3;

// Counts passengers already seated. BoardRules' `contains` also includes those still walking, so
// the two can differ while people board.
int GamePiece::PiecesInside() const {
    int n = 0;
    for (const auto& p : _containedPieces)
        if (p && p->inPlace) ++n;
    return n;
}

// The vehicle type is the index into `_vehicles`, so that list must follow the enum's order. A
// type without an entry gives null, which callers have to check.
const GamePiece::Vehicle* GamePiece::SelectedModel() const {
    int i = static_cast<int>(vehicleType);
    return i >= 0 && i < static_cast<int>(_vehicles.size()) ? &_vehicles[i] : nullptr;
}

// ---------------------------------------------------------------- configuration

void GamePiece::Configure() {
    // Checked first, because SetModel would otherwise switch off every model and have none to
    // show.
    if (!SelectedModel()) return;
    SetCapacity();
    SetModel();
    SetColor();
}

void GamePiece::SetCapacity() {
    if (const Vehicle* v = SelectedModel()) _capacity = v->_vehicleCapacity;
}

// Every model goes off before the selected one goes on, so changing the type never leaves two
// showing. A hidden vehicle keeps its model active but swaps the side renderers for the cover.
void GamePiece::SetModel() {
    for (const Vehicle& v : _vehicles)
        if (v._parent) v._parent->SetActive(false);
    const Vehicle* v = SelectedModel();
    if (!v) return;
    if (v->_parent) v->_parent->SetActive(true);
    for (const auto* side : {&v->_leftSide, &v->_rightSide})
        for (const auto& r : *side)
            if (r) r->SetEnabled(!_hidden);
    if (v->_cover) v->_cover->SetActive(_hidden);
}

// Materials are looked up by colour index. A colour without a material leaves the renderer as it
// was, and a vehicle of one colour uses the same material on both sides.
void GamePiece::SetColor() {
    const Vehicle* v = SelectedModel();
    if (!v) return;
    auto materialOf = [&](BlockColor c) -> std::shared_ptr<Engine::Material> {
        int i = static_cast<int>(c);
        return i >= 0 && i < static_cast<int>(v->_materials.size()) ? v->_materials[i] : nullptr;
    };
    // A renderer keeps its own instance (the outline) across repaints: only the colour moves over.
    auto paint = [](Engine::MeshRenderer& r, const std::shared_ptr<Engine::Material>& m) {
        if (!m) return;
        if (r.ownsMaterial()) {
            // Read before the material is replaced, because the old instance and its outline value
            // go with it. The write afterwards goes to the new instance.
            float outline = r.material().GetFloat("_Outline");
            r.SetSharedMaterial(m);
            r.material().SetFloat("_Outline", outline);
        } else {
            r.SetSharedMaterial(m);
        }
    };
    auto left = materialOf(thisColor);
    auto right = materialOf(_twoColors ? secondColor : thisColor);
    for (const auto& r : v->_leftSide)
        if (r) paint(*r, left);
    for (const auto& r : v->_rightSide)
        if (r) paint(*r, right);
}

// ---------------------------------------------------------------- outline

bool GamePiece::ReCheckPath() {
    Player* player = Player::Instance.Get();
    BaseTray* tray = BaseTray::Instance.Get();
    // Without a player no path can be searched, which counts as blocked. The outline is set from
    // the answer on every call, so asking also refreshes the look.
    bool found = player && player->FindPath(_placedOn.Get(), tray ? &tray->transform() : nullptr).has_value();
    if (found)
        EnableOutline();
    else
        DisableOutline();
    return found;
}

void GamePiece::SetOutline(float value) {
    const Vehicle* v = SelectedModel();
    if (!v) return;
    // Each renderer's own instance: vehicles sharing a colour do not share the outline.
    if (!v->_rightSide.empty() && v->_rightSide.front()) v->_rightSide.front()->material().SetFloat("_Outline", value);
    if (!v->_leftSide.empty() && v->_leftSide.front()) v->_leftSide.front()->material().SetFloat("_Outline", value);
}

void GamePiece::EnableOutline() { SetOutline(kOutlineOn); }
void GamePiece::DisableOutline() { SetOutline(kOutlineOff); }

// Reads the left side alone, as SetOutline writes the same value to both. It goes through
// sharedMaterial() so that asking does not give the renderer an instance of its own.
bool GamePiece::OutlineShown() const {
    const Vehicle* v = SelectedModel();
    if (!v || v->_leftSide.empty() || !v->_leftSide.front()) return false;
    // Once written, the renderer draws with its own instance.
    Engine::MaterialPtr m = v->_leftSide.front()->sharedMaterial();
    return m && m->GetFloat("_Outline") == kOutlineOn;
}

void GamePiece::BreakBond() {
    if (_bond) _bond->SetActive(false);
}

// ---------------------------------------------------------------- states and looks

void GamePiece::Start() {
    GamePiece* partner = _linkedPiece.Get();
    if (!partner) return;
    // Level files may name a link on one side only.
    partner->_linkedPiece = this;
    // The first of the pair to get here makes the marker and keeps it.
    if (_bond || partner->_bond) return;
    // `_bond` is filled in by AttachBond, so the partner's Start skips this step only if the
    // marker was attached by then.
    BoardEvents::PairLinked.Raise(*this, *partner);
}

// Turns the marker to point from this piece to its partner and hangs it under this piece, so it
// moves along with it. The partner's own `_bond` stays empty.
void GamePiece::AttachBond(Engine::GameObject* bond) {
    GamePiece* partner = _linkedPiece.Get();
    if (!bond || !partner) return;
    const Vector3 along = partner->transform().position() - transform().position();
    // Pieces less than about 0.0001 apart give no usable direction, so the marker keeps its
    // rotation.
    if (along.SqrMagnitude() > 1e-8f) bond->transform().SetRotation(Engine::Quaternion::LookRotation(along));
    bond->transform().SetParent(&transform(), true);
    _bond = bond;
}

// A name missing from this list is ignored, sound included, so a new clip must be added here as
// well as at its caller. The two tap sounds play even when there is no animator.
void GamePiece::PlayAnim(std::string_view animType) {
    static constexpr std::string_view kKnown[] = {
        "GamePieceTapped",      "GamePieceNoPath",      "PlaneTakeOff_01",      "PlaneTakeOff_02",
        "PlaneTakeOff_03",      "HelicopterTakeOff_01", "HelicopterTakeOff_02", "HelicopterTakeOff_03"};
    bool known = false;
    for (std::string_view k : kKnown) known = known || k == animType;
    if (!known) return;
    if (Engine::Animator* anim = _anim.Get()) anim->Play("Base Layer." + std::string(animType), 0, 0);
    if (animType == "GamePieceTapped") BoardSounds::Play(BoardSounds::Sound::VehicleTap, gameObject());
    if (animType == "GamePieceNoPath") BoardSounds::Play(BoardSounds::Sound::NoPath, gameObject());
}

void GamePiece::UnhidePiece() {
    if (_uncoverPuff) _uncoverPuff->Play();
    // Cleared before SetModel, which reads it to choose between cover and sides.
    _hidden = false;
    SetModel();
    SetColor();
}

// Searches again for each vehicle next to this one's cell. One with a way out gets its outline
// and, if covered, is revealed; one without loses its outline and stays covered.
void GamePiece::ActivateNeighbors() {
    GridCell* cell = _placedOn.Get();
    if (!cell) return;
    for (const auto& nref : cell->_cellNeighbors) {
        GridCell* n = nref.Get();
        GamePiece* w = n ? n->_placedPiece.Get() : nullptr;
        if (!w || !w->ReCheckPath()) continue;
        w->EnableOutline();
        if (w->_hidden) w->UnhidePiece();
    }
}

// Lists the points a drive passes after its start: the path's cells, a rounded turn onto the road,
// the road itself, and a rounded turn into the base. Without a path or road points, the base
// simply follows the cells.
std::vector<Vector3> GamePiece::BuildRoute(const std::vector<GridCell*>& path, Vector3 base,
                                           const std::vector<Vector3>& entryPoints) {
    std::vector<Vector3> points;
    for (GridCell* c : path) points.push_back(c->transform().position());
    if (path.empty() || entryPoints.empty()) {
        points.push_back(base);
        return points;
    }
    // Each turn is three points that cut the corner within half a unit. With the last cell at x =
    // 2 and the road at z = 6 they are (2, 5.5), (1.95, 5.95) and (1.5, 6) in x and z. The turn
    // into the base mirrors this, coming from half a unit to its left.
    const Vector3 last = path.back()->transform().position();
    const Vector3 e0 = entryPoints.front();
    const Vector3 en = entryPoints.back();
    // A curved turn from the exit column onto the road ...
    points.push_back({last.x, 0, e0.z - 0.5f});
    points.push_back({last.x - 0.05f, 0, e0.z - 0.05f});
    points.push_back({last.x - 0.5f, 0, e0.z});
    points.insert(points.end(), entryPoints.begin(), entryPoints.end());
    // ... and one from the road down into the base.
    points.push_back({base.x - 0.5f, 0, en.z});
    points.push_back({base.x - 0.05f, 0, en.z - 0.05f});
    points.push_back({base.x, 0, en.z - 0.5f});
    points.push_back(base);
    return points;
}

// ---------------------------------------------------------------- sending

void GamePiece::setTarget(const std::optional<std::vector<GridCell*>>& setPath, Engine::Transform* setBase,
                          const std::vector<Engine::Ref<Engine::GameObject>>& entryPoints) {
    if (removed) return;
    PlayAnim("GamePieceTapped");
    _piecePath.clear();
    // No path means a tap that cannot send: the tap animation has played and the old path is
    // cleared, but the vehicle keeps its cell. An empty path is different and still drives to the
    // base.
    if (!setPath) return;
    _piecePath.assign(setPath->begin(), setPath->end());
    // While this vehicle still stands on its cell, so the neighbours' searches cannot pass through it.
    ActivateNeighbors();
    BoardHaptics::Play(HapticTypes::MediumImpact);
    if (_moveSmoke) _moveSmoke->Play();
    // Comes before the route is built. Nothing has moved yet, so the transform still gives the
    // drive's starting point.
    LeaveCell();
    std::vector<Vector3> road;
    for (const auto& e : entryPoints)
        if (e) road.push_back(e->transform().position());
    // Without a base the route ends where the vehicle stands now.
    _route = BuildRoute(*setPath, setBase ? setBase->position() : transform().position(), road);
    Engine::PathOptions drive;
    drive.type = Engine::PathType::CatmullRom;
    drive.resolution = 10;
    drive.faceAlong = true;
    drive.lookAhead = 0;
    // The cells this drive breaks, and when: the drive keeps an even speed
    // along its curve, so the vehicle has left path cell i when it has come
    // the curve's length up to route point i + 1.
    _pendingBreaks.clear();
    const std::vector<GridCell*> broken =
        BoardRules::CellsBrokenBy(*setPath, [](GridCell* c) { return c && c->_breaking; });
    // The curve is measured with the same start, points, type and resolution as the tween below,
    // so its distances match the real drive.
    if (!broken.empty()) {
        const Engine::TweenPath curve(drive.type, transform().position(), _route, drive.resolution);
        for (size_t i = 0; i < setPath->size(); ++i) {
            GridCell* c = (*setPath)[i];
            if (std::find(broken.begin(), broken.end(), c) == broken.end()) continue;
            // The start is node 0, so route point i + 1 is node i + 2. If that node lies 2 units
            // along a curve of 10, the cell breaks at 0.2. Following the path's order keeps the
            // list sorted by `at`, which BreakPassedCells relies on.
            const int next = std::min(static_cast<int>(i) + 2, curve.SegmentCount());
            const float at = curve.Length() > 0 ? curve.NodeDistance(next) / curve.Length() : 0.0f;
            _pendingBreaks.push_back({c, at});
        }
    }
    // Matched by EndMotion when the drive completes. Every tween that raises this count must lower
    // it once, or the vehicle seems to be moving forever.
    ++_motions;
    Engine::Sequence sequence = Engine::Sequence::Create();
    // The value joined below runs from 0 to 1 over the same time and with the same linear ease, so
    // it equals the share of the route driven.
    sequence.Append(Engine::TransformTweens::Path(transform(), _route, entrySpeed, drive).SetEase(Engine::Ease::Linear));
    if (!_pendingBreaks.empty())
        sequence.Join(Engine::Tweens::Value(0, 1, entrySpeed, [this](float driven) { BreakPassedCells(driven); })
                          .SetEase(Engine::Ease::Linear));
    sequence.SetTarget(static_cast<const Engine::Object*>(this));
    // The callbacks hold a plain `this`, so the piece has to exist for as long as they can run.
    sequence.OnComplete([this] { ArriveOnBase(); });
}

// Gives up the cell: a tunnel cell is told to bring its next piece, a plain one is emptied.
// RevertToCell later needs both `_originCell` and `_placedOn`.
void GamePiece::LeaveCell() {
    GridCell* cell = _placedOn.Get();
    if (cell) {
        if (cell->_tunnel)
            cell->NextTunnelPiece();
        else
            cell->_placedPiece = nullptr;
    }
    // _placedOn keeps pointing at the cell left, for undo.
    _originCell = cell;
    removed = true;
}

// Lowers the count before telling the player, so a check made in BoardChanged no longer sees this
// motion.
void GamePiece::EndMotion() {
    --_motions;
    if (Player* player = Player::Instance.Get()) player->BoardChanged();
}

void GamePiece::SetBodyEnabled(bool on) {
    if (auto* body = GetComponent<Engine::BoxCollider>()) body->SetEnabled(on);
}

// Breaks the cells whose share of the drive has been reached. With cells due at 0.2 and 0.5, a
// value of 0.3 breaks the first; a long frame that jumps to 0.6 breaks both, in order.
void GamePiece::BreakPassedCells(float driven) {
    // One at a time: a break refreshes every outline, which may look at this list.
    while (!_pendingBreaks.empty() && _pendingBreaks.front().at <= driven) {
        // The handle is copied out first, since erasing destroys the entry. The cell is off the
        // list before BreakCell runs, so anything reading the list then finds just the cells still
        // to break.
        Engine::Ref<GridCell> cell = _pendingBreaks.front().cell;
        _pendingBreaks.erase(_pendingBreaks.begin());
        if (GridCell* c = cell.Get()) c->BreakCell();
    }
}

void GamePiece::ArriveOnBase() {
    // Catches any cell the last update did not reach, before EndMotion reports the board as
    // changed.
    BreakPassedCells(1.0f);
    EndMotion();
    BoardHaptics::Play(HapticTypes::LightImpact);
    BoardSounds::Play(BoardSounds::Sound::Arrive, gameObject());
    if (_moveSmoke) _moveSmoke->Stop();
    // A parked vehicle cannot be tapped.
    SetBodyEnabled(false);
    // Set before CheckLines, so the vehicle already counts as parked when the player looks at the
    // lines.
    onBase = true;
    if (Player* player = Player::Instance.Get()) player->CheckLines();
}

namespace {
// A path tween through `points` with the drive's settings.
Engine::Tween Flight(Engine::Transform& t, std::vector<Vector3> points, float duration) {
    Engine::PathOptions arc;
    arc.type = Engine::PathType::CatmullRom;
    arc.resolution = 10;
    return Engine::TransformTweens::Path(t, std::move(points), duration, arc);
}

// The midpoint, raised: from (0, 0, 0) to (4, 0, 2) the top is at x = 2, z = 1, kArcHeight up.
Vector3 ArcTop(Vector3 from, Vector3 to) { return from + (to - from) * 0.5f + Vector3{0, GamePiece::kArcHeight, 0}; }
}  // namespace

// Sends the vehicle through the air, with no path needed. The neighbours are searched before the
// cell is given up, as in setTarget. The body goes off at take-off here, while a drive keeps it on
// until arrival.
void GamePiece::setTargetBooster(Engine::Transform* setBase) {
    if (removed || !setBase) return;
    ActivateNeighbors();
    BoardHaptics::Play(HapticTypes::Selection);
    EnableOutline();
    SetBodyEnabled(false);
    GridCell* left = _placedOn.Get();
    LeaveCell();
    // Flown off, it leaves only its own cell behind: that one breaks if it can.
    _pendingBreaks.clear();
    // Due at 1, and nothing reports progress during the flight, so the cell breaks on landing.
    if (left && left->_breaking) _pendingBreaks.push_back({left, 1.0f});
    const Vector3 from = transform().position();
    const Vector3 to = setBase->position();
    ++_motions;
    Flight(transform(), {ArcTop(from, to), to}, kFlightTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            BreakPassedCells(1.0f);
            EndMotion();
            BoardHaptics::Play(HapticTypes::LightImpact);
            // Sets the parked facing directly; RevertToCell turns it back.
            transform().SetLocalEulerAngles({0, 180, 0});
            onBase = true;
            if (Player* player = Player::Instance.Get()) player->CheckLines();
        });
}

// Takes back a send: passengers return to their queues, the cell gets its vehicle again, and the
// vehicle flies home. Presses are off from here until the landing turns them back on.
void GamePiece::RevertToCell() {
    Player* player = Player::Instance.Get();
    if (player) player->canPress = false;
    for (const auto& ref : _containedPieces) {
        LinePiece* p = ref.Get();
        if (!p) continue;
        p->gameObject().SetActive(true);
        // Each goes in front of the ones put back before it: one queue's
        // passengers come back in reverse order of boarding.
        if (PieceLine* line = p->_parentLine.Get()) {
            // If A, B and C were contained in that order and share a line, it now starts C, B, A.
            line->_linedPieces.insert(line->_linedPieces.begin(), p);
            line->UpdateLine();
        }
        Engine::TransformTweens::Scale(p->transform(), Vector3::one(), LinePiece::kReturnScaleTime);
        // PiecesInside counts by this flag, so a passenger back in the queue must not keep it.
        p->inPlace = false;
    }
    _containedPieces.clear();
    if (_containsText) _containsText->gameObject().SetActive(false);
    GridCell* origin = _originCell.Get();
    // Mirrors LeaveCell. The tunnel takes its step back first, and then the cell is pointed at
    // this vehicle, so this vehicle is the one it ends up with.
    if (origin && origin->_tunnel) origin->RevertTunnelPiece();
    if (GridCell* cell = _placedOn.Get()) cell->_placedPiece = this;
    removed = false;
    onBase = false;
    const Vector3 from = transform().position();
    // With no remembered cell it rises and lands on the spot, so the landing steps still run and
    // presses come back on.
    const Vector3 to = origin ? origin->transform().position() : from;
    ++_motions;
    Flight(transform(), {ArcTop(from, to), to}, kFlightTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            EndMotion();
            BoardHaptics::Play(HapticTypes::LightImpact);
            // Undoes the switch-off made at arrival or take-off, once the vehicle is down. The
            // path is then searched from its cell.
            SetBodyEnabled(true);
            ReCheckPath();
            if (Player* p = Player::Instance.Get()) p->canPress = true;
        });
    // Runs beside the flight with its own duration; the landing steps do not wait for it.
    Engine::TransformTweens::Rotate(transform(), Engine::Quaternion::identity(), kUndoTurnTime);
}

// Hops to another cell. The old cell's `_placedPiece` is left alone: when two vehicles trade
// places, the other one's landing overwrites it.
void GamePiece::SwapCell(GridCell* _newTargetCell) {
    if (!_newTargetCell || removed) return;
    // Borrowed for the hop, so neither a send nor a second swap can start in the air. `_hopping`
    // tells this state apart from a vehicle that has really left its cell.
    removed = true;
    _hopping = true;
    const Vector3 from = transform().position();
    const Vector3 to = _newTargetCell->transform().position();
    const Vector3 d = to - from;
    // The direction turned a quarter about the y axis. A hop of (2, 0, 0) bends towards -z and the
    // hop back of (-2, 0, 0) towards +z, so two vehicles trading places pass on opposite sides.
    Vector3 side{d.z, 0, -d.x};
    const float length = side.Magnitude();
    // With no horizontal distance there is no side to bend to, and dividing by the length would
    // fail.
    side = length > 0.00001f ? side / length : Vector3::zero();
    Engine::Ref<GridCell> target = _newTargetCell;
    ++_motions;
    Flight(transform(), {from + d * 0.5f + Vector3{0, 1, 0} + side * kHopSide, to}, kHopTime).OnComplete([this, target] {
        EndMotion();
        BoardHaptics::Play(HapticTypes::Selection);
        removed = false;
        _hopping = false;
        // Looked up again on landing, since the cell may be gone by then. In that case the vehicle
        // keeps its old `_placedOn`.
        GridCell* cell = target.Get();
        if (cell) {
            _placedOn = cell;
            cell->_placedPiece = this;
            transform().SetParent(&cell->transform(), true);
        }
        ReCheckPath();
    });
}

// Starts the departure of a vehicle. VehicleLeaving is raised while `onBase` still holds, so its
// listeners see the vehicle as parked. Planes and helicopters leave by an animation clip, all
// others by a tweened drive.
void GamePiece::RemovePiece() {
    BoardHaptics::Play(HapticTypes::Success);
    BoardSounds::Play(BoardSounds::Sound::Depart, gameObject());
    if (_completeConfetti) _completeConfetti->Play();
    BoardEvents::VehicleLeaving.Raise(*this);
    onBase = false;
    if (vehicleType == VehicleType::HELICOPTER || vehicleType == VehicleType::PLANE) {
        static constexpr const char* kPlane[] = {"PlaneTakeOff_01", "PlaneTakeOff_02", "PlaneTakeOff_03"};
        static constexpr const char* kHelicopter[] = {"HelicopterTakeOff_01", "HelicopterTakeOff_02",
                                                      "HelicopterTakeOff_03"};
        // Indexes arrays of three, so it must stay within 0 to 2; adding a clip means changing the
        // range too.
        const int pick = Engine::Random::Range(0, 3);
        PlayAnim(vehicleType == VehicleType::PLANE ? kPlane[pick] : kHelicopter[pick]);
    } else {
        if (_moveSmoke) _moveSmoke->Play();
        const Vehicle* model = SelectedModel();
        const Vector3 at = transform().position();
        std::vector<Vector3> points;
        // Offsets are taken from where the vehicle stands, so every base uses the same exit shape.
        // They feed a cubic Bezier, so some are control points that shape the curve without lying
        // on it.
        for (Vector3 offset : kExitOffsets) points.push_back(at + offset);
        Engine::PathOptions drive;
        drive.type = Engine::PathType::CubicBezier;
        drive.resolution = 10;
        drive.faceAlong = true;
        drive.lookAhead = 0;
        Engine::Sequence sequence = Engine::Sequence::Create();
        sequence.Append(Engine::TransformTweens::Path(transform(), std::move(points), model ? model->_exitTime : 1.0f,
                                                      drive)
                            .SetEase(Engine::Ease::Linear));
        sequence.SetTarget(static_cast<const Engine::Object*>(this));
    }
    // Told at once, while the exit is still playing. A departure is not counted in `_motions` and
    // has no completion step, so nothing here waits for it.
    if (BaseTray* tray = BaseTray::Instance.Get()) tray->RemoveFull(this);
    if (Player* player = Player::Instance.Get()) player->RemoveFull(this);
}

void GamePiece::UpdatePieceText() {
    Engine::TextLabel* label = _containsText.Get();
    if (!label) return;
    if (onBase) label->gameObject().SetActive(true);
    const int seated = PiecesInside();
    label->text = std::to_string(seated);
    // Comes last so that it overrides the showing above: at capacity 4 the label reads 3 with
    // three seated and disappears with the fourth.
    if (seated == _capacity) label->gameObject().SetActive(false);
}

void GamePiece::GetPickedUp() {
    if (_swapSymbol) _swapSymbol->SetActive(true);
}

void GamePiece::GetReturned() {
    if (_swapSymbol) _swapSymbol->SetActive(false);
}
